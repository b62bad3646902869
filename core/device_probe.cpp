// Temporary: replaced by the real probe on merge.
#include "bluetooth.h"
namespace keyferry {
DeviceState verify_device_state(SSHClient&, const std::string&, const std::string&) { return {}; }
}
