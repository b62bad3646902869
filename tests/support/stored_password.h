#pragma once

// The credential store as tests look into it: through the calls the window
// makes, each answer waited for on the event loop.

#include <optional>
#include <string>

namespace keyferry::test {

// The stored password once the store has answered; nothing when none is
// stored or there is no store. std::runtime_error when it does not answer.
std::optional<std::string> storedPassword();

// Removes the stored password, and returns once the store has done so.
void forgetStoredPassword();

} // namespace keyferry::test
