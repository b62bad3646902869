#pragma once

// The tablet's bluetoothctl, driven over the SSH session: scanning, pairing
// (interactively, answering the keyboard's passkey or PIN prompts), trusting,
// connecting and removing a keyboard.

#include "keyboard/device_kind.h"

#include "outcome/device_error.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace keyferry {

class Terminal;
class Transport;

// One device found by a scan.
struct ScannedDevice {
    std::string mac;  // as bluetoothctl printed it, case kept
    std::string name; // never empty: the address when the device has no name
    bool named = true;
    bool keyboard = false; // a keyboard by its icon or device class
    DeviceKind kind = DeviceKind::Unknown;

    bool operator==(const ScannedDevice&) const = default;
};

// What the user has to type on the keyboard while it pairs.
struct PasskeyDisplay {
    std::string digits;
    // How many digits the keyboard reports typed, or -1 when it does not tell.
    int typed = -1;

    bool operator==(const PasskeyDisplay&) const = default;
};

// Receives the digits to show, again whenever they or the typed count change.
using PasskeyCallback = std::function<void(const PasskeyDisplay& display)>;

// A Bluetooth step failed for a reason the user can act on: one of the
// keyboard's failure codes. Its one argument, where it has one, is
// bluetoothd's error name or the dialogue's deadline in seconds.
class BluetoothError : public DeviceError {
public:
    explicit BluetoothError(FailureCode code, const std::string& argument = {});
};

// The failure bluetoothd's error (the name after "org.bluez.Error.") stands for.
FailureCode failureOfError(const std::string& name);

// Whether text is a Bluetooth address: six two-digit hexadecimal groups joined by colons.
bool isValidMac(std::string_view text);

// The address unchanged when it may go into a command line: 17 hexadecimal
// digits and colons, as bluetoothctl lists addresses. std::invalid_argument otherwise.
const std::string& commandSafeMac(const std::string& mac);

// The devices of a "bluetoothctl devices" listing, in order, each address once.
// Their names are as listed; a name with a line feed may have added a line,
// so scanDevices checks each device with "bluetoothctl info".
std::vector<ScannedDevice> parseDeviceLines(const std::string& listing);

// Scans for `timeout` seconds and lists what bluetoothd knows: keyboards
// first, then devices that say nothing of their kind, then other kinds.
// BluetoothError when the tablet's Bluetooth is off or missing.
std::vector<ScannedDevice> scanDevices(Transport& ssh, int timeout = 15);
std::string pair(Transport& ssh, const std::string& mac);
std::string trust(Transport& ssh, const std::string& mac);
// Removes the device's pairing. Returns once bluetoothd no longer has the
// device; BluetoothError (NotRemoved) when it still has it.
void remove(Transport& ssh, const std::string& mac);
std::string connect(Transport& ssh, const std::string& mac);
bool getConnectionStatus(Transport& ssh, const std::string& mac);

// Pairs mac interactively, trusts and connects it, and checks that it is
// connected; only then forgets oldMac (when given and another keyboard), so
// that a pairing that fails leaves the keyboard that worked paired.
void pairAndConnect(Transport& ssh, const std::string& mac, const std::optional<std::string>& oldMac = {},
                    const PasskeyCallback& passkeyCallback = {});

// --- The interactive pairing dialogue ---------------------------------------------

// Pairs mac through bluetoothctl's interactive agent on a terminal channel of
// the session. True when paired (or already paired); BluetoothError or the
// session's error otherwise. A device that bluetoothd forgot since the scan
// is looked for again, for a while, before it counts as not found.
bool pairInteractive(Transport& ssh, const std::string& mac, const PasskeyCallback& passkeyCallback = {},
                     double timeout = 60);
// The same dialogue on a given terminal (which it closes).
bool pairInteractive(Terminal& channel, const std::string& mac, const PasskeyCallback& passkeyCallback,
                     double timeout = 60);

} // namespace keyferry
