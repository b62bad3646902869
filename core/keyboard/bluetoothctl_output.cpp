#include "keyboard/bluetoothctl_output.h"

#include <algorithm>
#include <cctype>

namespace keyferry {

namespace {

// A line longer than this is not bluetoothctl's; only its end is kept.
constexpr std::size_t LONGEST_LINE = 16 * 1024;
constexpr std::string_view BOLD_WHITE = "\x1b[1;37m"; // the untyped rest of a passkey

bool starts_with(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

bool same_address(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// What follows the last carriage return, without readline's markers.
std::string after_redraws(std::string_view line)
{
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.remove_suffix(1);
    if (const auto cr = line.rfind('\r'); cr != std::string_view::npos)
        line.remove_prefix(cr + 1);
    std::string text;
    text.reserve(line.size());
    for (const char c : line)
        if (c != '\x01' && c != '\x02')
            text += c;
    return text;
}

// Without ANSI escape sequences: ESC [ parameters final-byte, or ESC and one character.
std::string without_escapes(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\x1b') {
            out += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '[') {
            i += 2;
            while (i < text.size() && !(text[i] >= 0x40 && text[i] <= 0x7e))
                ++i;
        } else {
            ++i;
        }
    }
    return out;
}

std::string_view trimmed_view(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string digits_in(std::string_view text)
{
    std::string digits;
    for (const char c : text)
        if (is_digit(c))
            digits += c;
    return digits;
}

// "[agent] Passkey: <typed><rest>": bluetoothctl draws the digits already
// typed in bold grey and the rest in bold white.
PairingEvent passkey_event(std::string_view with_colours, std::string_view shown)
{
    PairingEvent event{PairingEvent::Kind::Passkey, digits_in(shown)};
    const auto label = with_colours.find("Passkey: ");
    const auto rest = with_colours.find(BOLD_WHITE, label);
    if (rest != std::string_view::npos)
        event.typed =
            static_cast<int>(digits_in(without_escapes(with_colours.substr(label, rest - label))).size());
    return event;
}

} // namespace

std::string visible_text(std::string_view line)
{
    return without_escapes(after_redraws(line));
}

std::vector<std::string> visible_lines(std::string_view output)
{
    std::vector<std::string> lines;
    while (!output.empty()) {
        const auto end = output.find('\n');
        lines.push_back(visible_text(output.substr(0, end)));
        if (end == std::string_view::npos)
            break;
        output.remove_prefix(end + 1);
    }
    return lines;
}

DeviceInfo parse_device_info(std::string_view output)
{
    DeviceInfo info;
    bool named = false;
    for (const std::string& line : visible_lines(output)) {
        if (starts_with(line, "Device ") && line.size() > 7 + 17 &&
            std::string_view(line).substr(7 + 17) == " not available")
            return info;
        if (line.empty() || line[0] != '\t')
            continue;
        const std::string_view field = std::string_view(line).substr(1);
        const auto value = [&](std::string_view label) { return trimmed_view(field.substr(label.size())); };
        if (starts_with(field, "Name: ") && !named) {
            info.name = std::string(value("Name: "));
            named = true;
        } else if (starts_with(field, "Paired: ")) {
            info.paired = value("Paired: ") == "yes";
        } else if (starts_with(field, "Connected: ")) {
            info.connected = value("Connected: ") == "yes";
        } else if (starts_with(field, "Icon: ")) {
            info.keyboard = info.keyboard || value("Icon: ") == "input-keyboard";
        } else if (starts_with(field, "Class: ")) {
            // Major class 5 (peripheral) with the keyboard bit.
            const std::string hex(value("Class: "));
            unsigned long cls = 0;
            try {
                cls = std::stoul(hex, nullptr, 16);
            } catch (const std::exception&) {
            }
            info.keyboard = info.keyboard || (((cls >> 8) & 0x1f) == 0x05 && (cls & 0x40));
        } else if (starts_with(field, "Battery Percentage: ")) {
            // "0x50 (80)"
            const auto open = field.rfind('(');
            const std::string number =
                open == std::string_view::npos ? std::string() : digits_in(field.substr(open));
            if (!number.empty() && number.size() <= 3)
                info.battery = std::stoi(number);
        }
    }
    info.found = true;
    return info;
}

PairingOutputReader::PairingOutputReader(std::string mac)
    : mac_(std::move(mac))
{
}

bool PairingOutputReader::names_my_device(std::string_view address) const
{
    return same_address(address, mac_);
}

std::vector<PairingEvent> PairingOutputReader::feed(std::string_view text)
{
    std::vector<PairingEvent> events;
    partial_.append(text);
    std::size_t start = 0;
    for (std::size_t end; (end = partial_.find('\n', start)) != std::string::npos; start = end + 1)
        read_line(std::string_view(partial_).substr(start, end - start), events);
    partial_.erase(0, start);
    if (partial_.size() > LONGEST_LINE)
        partial_.erase(0, partial_.size() - LONGEST_LINE);
    read_prompt(partial_, events);
    return events;
}

void PairingOutputReader::read_line(std::string_view raw, std::vector<PairingEvent>& events)
{
    using Kind = PairingEvent::Kind;
    last_question_.clear();
    const std::string coloured = after_redraws(raw.substr(0, LONGEST_LINE));
    const std::string line = without_escapes(coloured);
    const std::string_view text = trimmed_view(line);

    if (starts_with(text, "[agent] Passkey: ")) {
        PairingEvent event = passkey_event(coloured, text.substr(17));
        if (!event.digits.empty())
            events.push_back(std::move(event));
    } else if (starts_with(text, "[agent] PIN code: ")) {
        const auto pin = trimmed_view(text.substr(18));
        if (!pin.empty())
            events.push_back({Kind::PinCode, std::string(pin)});
    } else if (text == "Pairing successful") {
        events.push_back({Kind::Paired});
    } else if (starts_with(text, "Failed to pair: ")) {
        std::string_view name = trimmed_view(text.substr(16));
        if (starts_with(name, "org.bluez.Error."))
            name.remove_prefix(16);
        name = name.substr(0, name.find(' '));
        if (name == "AlreadyExists") {
            events.push_back({Kind::Paired});
        } else if (!name.empty()) {
            PairingEvent event{Kind::Failed};
            event.error = std::string(name);
            events.push_back(std::move(event));
        }
    } else if (starts_with(text, "Failed to start discovery: ")) {
        if (text.find("NotReady") != std::string_view::npos)
            events.push_back({Kind::BluetoothOff});
    } else if (text == "No default controller available") {
        events.push_back({Kind::NoController});
    } else if (starts_with(text, "Device ") && text.size() == 7 + 17 + 14 &&
               text.substr(7 + 17) == " not available" && names_my_device(text.substr(7, 17))) {
        events.push_back({Kind::NotAvailable});
    } else if ((starts_with(text, "[NEW] Device ") || starts_with(text, "[CHG] Device ")) &&
               text.size() > 13 + 17 && names_my_device(text.substr(13, 17))) {
        if (text.substr(13 + 17) == " Paired: yes")
            events.push_back({Kind::Paired});
        else
            events.push_back({Kind::Found});
    }
}

void PairingOutputReader::read_prompt(std::string_view raw, std::vector<PairingEvent>& events)
{
    using Question = PairingEvent::Question;
    const std::string line = visible_text(raw);
    const std::string_view text = trimmed_view(line);
    if (!starts_with(text, "[agent] ") || text == last_question_)
        return;
    const std::string_view ask = text.substr(8);
    PairingEvent event{PairingEvent::Kind::Question};
    if (starts_with(ask, "Confirm passkey ") && ask.ends_with(" (yes/no):")) {
        event.question = Question::ConfirmPasskey;
        event.digits = std::string(ask.substr(16, ask.size() - 16 - 10));
        if (event.digits.empty() || digits_in(event.digits) != event.digits)
            return;
    } else if (ask == "Enter PIN code:") {
        event.question = Question::EnterPinCode;
    } else if (ask == "Enter passkey (number in 0-999999):") {
        event.question = Question::EnterPasskey;
    } else if (ask == "Accept pairing (yes/no):") {
        event.question = Question::AcceptPairing;
    } else if (starts_with(ask, "Authorize service ") && ask.ends_with(" (yes/no):")) {
        event.question = Question::AuthorizeService;
    } else {
        return;
    }
    last_question_ = std::string(text);
    events.push_back(std::move(event));
}

} // namespace keyferry
