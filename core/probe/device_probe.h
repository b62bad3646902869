#pragma once

// What the tablet really has, read step by step after every connection.

#include <string>

namespace keyferry {

class Transport;

// What the tablet really has, as the probe found it. A step that got no
// answer leaves its fields false or empty.
struct DeviceState {
    // The reconnect service runs, or its persistent unit file exists.
    bool serviceInstalled = false;
    bool keyboardPaired = false;
    bool keyboardConnected = false; // false whenever not paired
    // The keyboard's address: the tablet's keyboard file first, the settings' second.
    std::string keyboardMac;
    std::string keyboardName;        // empty only without an address
    bool nativeAppInstalled = false; // filled in by the caller, never by the probe

    // Every step got an answer; without that the rest says little.
    bool reached = false;
    // IMG_VERSION of the tablet's firmware; empty when unknown.
    std::string firmwareVersion;
    // The layout file was read; its key, "us" when there is none.
    bool layoutRead = false;
    std::string layoutKey;
    // False when the layout file names another layout than US but the
    // installed library is the stock one (a firmware update put it back).
    bool layoutActive = true;
};

// Reads what the tablet has, each remote step limited to 5 seconds. Never
// throws: a failing step leaves its fields at their defaults.
DeviceState verifyDeviceState(Transport& ssh, const std::string& settingsMac,
                              const std::string& settingsName);

} // namespace keyferry
