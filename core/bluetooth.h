#pragma once

// The tablet's bluetoothctl, driven over the SSH session: scanning, pairing
// (interactively, answering the keyboard's passkey or PIN prompts), trusting,
// connecting and removing a keyboard.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keyferry {

class SSHClient;

// One device found by a scan.
struct ScannedDevice {
    std::string mac;  // as bluetoothctl printed it, case kept
    std::string name; // never empty

    bool operator==(const ScannedDevice&) const = default;
};

// Receives the number the user has to type on the keyboard.
using PasskeyCallback = std::function<void(const std::string& passkey)>;

// Whether text is a Bluetooth address: six two-digit hexadecimal groups joined by colons.
bool is_valid_mac(std::string_view text);

// The address unchanged when it may go into a command line: 17 hexadecimal
// digits and colons, as bluetoothctl lists addresses. std::invalid_argument otherwise.
const std::string& command_safe_mac(const std::string& mac);

// The devices of a "bluetoothctl devices" listing, in order.
std::vector<ScannedDevice> parse_device_lines(const std::string& listing);

std::vector<ScannedDevice> scan_devices(SSHClient& ssh, int timeout = 15);
std::string pair(SSHClient& ssh, const std::string& mac);
std::string trust(SSHClient& ssh, const std::string& mac);
void remove(SSHClient& ssh, const std::string& mac);
std::string connect(SSHClient& ssh, const std::string& mac);
bool get_connection_status(SSHClient& ssh, const std::string& mac);

// Forgets old_mac (when given and another keyboard), pairs mac interactively,
// trusts and connects it, and checks that it is connected.
void pair_and_connect(SSHClient& ssh, const std::string& mac, const std::optional<std::string>& old_mac = {},
                      const PasskeyCallback& passkey_callback = {});

// --- What the tablet really has ---------------------------------------------------

// The tablet's setup as one probe found it. A field whose step got no answer
// keeps its default.
struct DeviceState {
    bool service_installed = false; // the reconnect service runs, or its unit file exists
    bool keyboard_paired = false;
    bool keyboard_connected = false; // false whenever keyboard_paired is
    std::string keyboard_mac;        // the tablet's keyboard file first, the settings second; empty for none
    std::string keyboard_name;       // empty only when keyboard_mac is
    bool native_app_installed = false; // filled in by the caller, never by the probe
    // Beyond the basic probe:
    bool reached = false;         // every remote step of the probe got an answer (no error or time-out)
    std::string firmware_version; // IMG_VERSION of /etc/os-release; empty when unknown
    bool layout_read = false;     // the layout file's read got an answer
    std::string layout_key;       // the layout file's content, trimmed; "us" when it is missing or unreadable
    bool layout_active = true;    // false when the layout file names a layout but the installed
                                  // library is byte-identical to the stock backup
};

// Reads what the tablet has: the service, the chosen keyboard (the tablet's
// keyboard file wins over the settings' MAC), whether it is paired and
// connected, the firmware version and the layout. Only reads; never throws.
// Every remote command has a 5-second limit; a failed step leaves its fields
// at their defaults and the next step still runs.
DeviceState verify_device_state(SSHClient& ssh, const std::string& settings_mac,
                                const std::string& settings_name);

// --- The interactive pairing dialogue ---------------------------------------------

// The terminal channel the dialogue talks on; SSH channels are one, and tests
// give it scripted output.
class TerminalChannel {
public:
    virtual ~TerminalChannel() = default;
    virtual void send(std::string_view text) = 0;
    // Up to max_bytes; empty once the far end has closed.
    virtual std::string recv(std::size_t max_bytes) = 0;
    // Whether recv() would return at once, waiting at most `seconds`.
    virtual bool wait_readable(double seconds) = 0;
    virtual void close() = 0;
};

// Pairs mac through bluetoothctl's interactive agent on a terminal channel of
// the session. True when paired (or already paired); throws with a message
// otherwise. The callback gets the digits to type, at most once.
bool pair_interactive(SSHClient& ssh, const std::string& mac, const PasskeyCallback& passkey_callback = {},
                      double timeout = 60);
// The same dialogue on a given channel (which it closes).
bool pair_interactive(TerminalChannel& channel, const std::string& mac,
                      const PasskeyCallback& passkey_callback, double timeout = 60);

void _send_line(TerminalChannel& channel, const std::string& text);
std::string _read_available(TerminalChannel& channel, double timeout = 0.5);
std::string _strip_ansi(const std::string& text);

} // namespace keyferry
