#pragma once

#include <functional>
#include <string>

namespace keyferry {

// Receives one progress message of a device operation; may be empty (no one listens).
using StatusCallback = std::function<void(const std::string& message)>;

} // namespace keyferry
