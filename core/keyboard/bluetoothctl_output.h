#pragma once

// What bluetoothctl prints, read the way a person sees it on a terminal.
//
// bluetoothctl wraps every coloured fragment in readline's invisible-text
// markers (\x01 ESC[..m \x02), on a pipe as well as on a terminal, redraws its
// prompt around every asynchronous line (\r, spaces, \r), and asks its agent
// questions as prompts without a line end. Device names are outside text: a
// nearby device may be called "Pairing successful", so rules only ever match
// a whole line from its start, never the prompt or the middle of a line.

#include "keyboard/device_kind.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keyferry {

// The most a battery reports, in percent.
inline constexpr int FULL_BATTERY = 100;

// The text of one line as the terminal shows it: what follows the last
// carriage return, without colours and readline's markers.
std::string visibleText(std::string_view line);

// The visible lines of a command's whole output.
std::vector<std::string> visibleLines(std::string_view output);

// One device's "bluetoothctl info" output. Each field starts its own line
// after a tab; a name is outside text and may itself hold a line feed and
// "Connected: yes", so a field is read only at the start of a line, the name
// from the first such line and the states from the last (the name comes
// before them).
struct DeviceInfo {
    bool found = false; // false: "Device ... not available"
    std::string name;   // empty when the device has no name
    bool paired = false;
    bool connected = false;
    // By its icon, else its device class; a keyboard when either says so.
    DeviceKind kind = DeviceKind::Unknown;
    std::optional<int> battery; // percent (0 to FULL_BATTERY), when the device reports it

    bool isKeyboard() const { return kind == DeviceKind::Keyboard; }
};
DeviceInfo parseDeviceInfo(std::string_view output);

// What the pairing dialogue learns from the interactive bluetoothctl.
struct PairingEvent {
    enum class Kind {
        Passkey,      // the user types `digits` on the keyboard; `typed` are in
        PinCode,      // the user types the PIN `digits` on the keyboard
        Question,     // an agent question waits for a line
        Paired,       // paired now, or already before
        Failed,       // "Failed to pair: org.bluez.Error.<error>"
        NotAvailable, // bluetoothd has no record of the device (it expired)
        Found,        // a scan found the device again
        NoController, // no Bluetooth adapter
        BluetoothOff, // the adapter is switched off
    };
    enum class Question { ConfirmPasskey, EnterPinCode, EnterPasskey, AcceptPairing, AuthorizeService };

    Kind kind;
    std::string digits{};
    int typed = 0;
    Question question = Question::ConfirmPasskey;
    std::string error{}; // the error's name without "org.bluez.Error."

    bool operator==(const PairingEvent&) const = default;
};

// Reads an interactive bluetoothctl's output as it arrives, in pieces of
// any size, for a dialogue about one device.
class PairingOutputReader {
public:
    explicit PairingOutputReader(std::string mac);

    std::vector<PairingEvent> feed(std::string_view text);

private:
    void readLine(std::string_view raw, std::vector<PairingEvent>& events);
    void readPrompt(std::string_view raw, std::vector<PairingEvent>& events);
    bool namesMyDevice(std::string_view address) const;

    std::string m_mac;
    std::string m_partial;      // the line not yet ended: a prompt, or a line arriving
    std::string m_lastQuestion; // the question already reported, until a line ends it
};

} // namespace keyferry
