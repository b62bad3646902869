#pragma once

// The SSH password in the platform's credential store (Windows Credential
// Manager, macOS Keychain, Secret Service on Linux). There is no plain-text
// fallback: without a credential store the password is not remembered.

#include <optional>
#include <string>

namespace keyferry::credentialStore {

// The stored password, or nothing when none is stored or the store is unavailable.
std::optional<std::string> readPassword();

// Stores the password; false when the credential store could not take it.
bool writePassword(const std::string& password);

// Removes the stored password; true when none is left afterwards.
bool erasePassword();

} // namespace keyferry::credentialStore
