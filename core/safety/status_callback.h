#pragma once

#include "outcome/device_error.h"

#include <functional>

namespace keyferry {

// Receives one step of a device operation; may be empty (no one listens).
using StatusCallback = std::function<void(const Status& status)>;

} // namespace keyferry
