// The parser of "bluetoothctl devices" listings on arbitrary output: every
// device it returns has an address that may go into a command, and a name.
#include "keyboard/bluetooth.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string listing(reinterpret_cast<const char*>(data), size);
    for (const auto& device : keyferry::parseDeviceLines(listing)) {
        try {
            keyferry::commandSafeMac(device.mac);
        } catch (const std::invalid_argument&) {
            std::abort();
        }
        if (device.name.empty())
            std::abort();
    }
    return 0;
}
