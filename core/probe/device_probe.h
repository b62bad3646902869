#pragma once

// What the tablet really has, read step by step after every connection.

#include <string>

namespace keyferry {

class SSHClient;

// What the tablet really has, as the probe found it. A step that got no
// answer leaves its fields false or empty.
struct DeviceState {
    // The reconnect service runs, or its persistent unit file exists.
    bool service_installed = false;
    bool keyboard_paired = false;
    bool keyboard_connected = false; // false whenever not paired
    // The keyboard's address: the tablet's keyboard file first, the settings' second.
    std::string keyboard_mac;
    std::string keyboard_name;         // empty only without an address
    bool native_app_installed = false; // filled in by the caller, never by the probe

    // Every step got an answer; without that the rest says little.
    bool reached = false;
    // IMG_VERSION of the tablet's firmware; empty when unknown.
    std::string firmware_version;
    // The layout file was read; its key, "us" when there is none.
    bool layout_read = false;
    std::string layout_key;
    // False when the layout file names another layout than US but the
    // installed library is the stock one (a firmware update put it back).
    bool layout_active = true;
};

// Reads what the tablet has, each remote step limited to 5 seconds. Never
// throws: a failing step leaves its fields at their defaults.
DeviceState verify_device_state(SSHClient& ssh, const std::string& settings_mac,
                                const std::string& settings_name);

} // namespace keyferry
