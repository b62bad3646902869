/*
 * Turns bluetoothctl's raw terminal output into plain values for two uses. For a finished command,
 * parseDeviceInfo splits the whole output into visible lines and fills one DeviceInfo from them.
 * For a running dialogue, feed gathers pieces of any size, hands each completed line to readLine
 * and then tries the unfinished rest as an agent question in readPrompt; both append to one event
 * list in the order of the output. The two share the text kept between calls and the last question
 * reported, so a reader belongs to one session and its pieces must be fed in order.
 */
#include "keyboard/bluetoothctl_output.h"

#include <algorithm>
#include <cctype>

namespace keyferry {

namespace {

// A line longer than this is not bluetoothctl's; only its end is kept.
constexpr std::size_t LONGEST_LINE = std::size_t{16} * 1024;
constexpr std::string_view BOLD_WHITE = "\x1b[1;37m"; // the untyped rest of a passkey

// A text shorter than the prefix compares unequal, because substr shortens its count to what is
// there.
bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Ignores letter case. The sizes are compared first because this form of std::equal reads as many
// characters of b as a has, and the casts are needed because tolower is undefined for negative
// char values.
bool sameAddress(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// What follows the last carriage return, without readline's markers.
std::string afterRedraws(std::string_view line)
{
    // Line ends must go before the search below: in "old\rnew\r" the last carriage return would
    // otherwise be the closing one, leaving nothing instead of "new".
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
std::string withoutEscapes(std::string_view text)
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
            // Stops on the final byte, which the for loop's own increment then steps over. A
            // sequence that is cut off swallows the rest of the text.
            while (i < text.size() && !(text[i] >= 0x40 && text[i] <= 0x7e))
                ++i;
        } else {
            ++i;
        }
    }
    return out;
}

// The result points into the caller's text, so that text must outlive it.
std::string_view trimmedView(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string digitsIn(std::string_view text)
{
    std::string digits;
    for (const char c : text)
        if (isDigit(c))
            digits += c;
    return digits;
}

// "[agent] Passkey: <typed><rest>": bluetoothctl draws the digits already
// typed in bold grey and the rest in bold white.
PairingEvent passkeyEvent(std::string_view withColours, std::string_view shown)
{
    // The digits come from the text without colours, since colour codes such as "1;37" hold digits
    // themselves.
    PairingEvent event{PairingEvent::Kind::Passkey, digitsIn(shown)};
    const auto label = withColours.find("Passkey: ");
    // With 123 before the white code and 456 after it, typed becomes 3. If the label or the colour
    // is not found, typed stays 0.
    const auto rest = withColours.find(BOLD_WHITE, label);
    if (rest != std::string_view::npos)
        event.typed =
            static_cast<int>(digitsIn(withoutEscapes(withColours.substr(label, rest - label))).size());
    return event;
}

} // namespace

std::string visibleText(std::string_view line)
{
    // Redraws are cut first, so an unfinished escape sequence in an overwritten part cannot
    // swallow the text that replaced it.
    return withoutEscapes(afterRedraws(line));
}

// A last line without a line feed still counts, while a closing line feed adds no empty line:
// "a\nb" gives two lines, "a\n" one.
std::vector<std::string> visibleLines(std::string_view output)
{
    std::vector<std::string> lines;
    while (!output.empty()) {
        const auto end = output.find('\n');
        lines.push_back(visibleText(output.substr(0, end)));
        if (end == std::string_view::npos)
            break;
        output.remove_prefix(end + 1);
    }
    return lines;
}

DeviceInfo parseDeviceInfo(std::string_view output)
{
    DeviceInfo info;
    bool named = false;
    DeviceKind byIcon = DeviceKind::Unknown;
    DeviceKind byClass = DeviceKind::Unknown;
    for (const std::string& line : visibleLines(output)) {
        // 7 is the length of "Device " and 17 that of an address; the size test keeps substr from
        // throwing on a shorter line.
        if (startsWith(line, "Device ") && line.size() > 7 + 17 &&
            std::string_view(line).substr(7 + 17) == " not available")
            return info;
        if (line.empty() || line[0] != '\t')
            continue;
        const std::string_view field = std::string_view(line).substr(1);
        const auto value = [&](std::string_view label) { return trimmedView(field.substr(label.size())); };
        // A separate flag is needed because a first name of blanks trims to empty and must still
        // keep later ones out.
        if (startsWith(field, "Name: ") && !named) {
            info.name = std::string(value("Name: "));
            named = true;
        } else if (startsWith(field, "Paired: ")) {
            info.paired = value("Paired: ") == "yes";
        } else if (startsWith(field, "Connected: ")) {
            info.connected = value("Connected: ") == "yes";
        } else if (startsWith(field, "Icon: ")) {
            byIcon = deviceKindFromIcon(value("Icon: "));
        } else if (startsWith(field, "Class: ")) {
            // "0x00002540"; a class of device has 24 bits.
            const std::string hex(value("Class: "));
            // stoul throws on text that is no number or overflows, which leaves byClass as it was.
            // 0x00002540 has major class 5 and the keyboard bit 0x40, so it gives Keyboard.
            try {
                std::size_t end = 0;
                const unsigned long cls = std::stoul(hex, &end, 16);
                if (end == hex.size() && cls <= 0xffffff)
                    byClass = deviceKindFromClass(static_cast<std::uint32_t>(cls));
            } catch (const std::exception&) {
            }
        } else if (startsWith(field, "Battery Percentage: ")) {
            // "0x50 (80)"
            const auto open = field.rfind('(');
            // Only the decimal in parentheses is read: "0x50 (80)" gives 80, whereas digits taken
            // from the whole field would mix in the hexadecimal ones. The limit of three digits
            // keeps stoi from overflowing.
            const std::string number =
                open == std::string_view::npos ? std::string() : digitsIn(field.substr(open));
            if (!number.empty() && number.size() <= 3 && std::stoi(number) <= FULL_BATTERY)
                info.battery = std::stoi(number);
        }
    }
    // bluetoothd gives a keyboard that also points no icon, and a Low
    // Energy keyboard no class: either one's word for a keyboard counts.
    if (byIcon == DeviceKind::Keyboard || byClass == DeviceKind::Keyboard)
        info.kind = DeviceKind::Keyboard;
    else
        info.kind = byIcon != DeviceKind::Unknown ? byIcon : byClass;
    // Reached whenever no "not available" line was met, even if the output held no fields.
    info.found = true;
    return info;
}

PairingOutputReader::PairingOutputReader(std::string mac)
    : m_mac(std::move(mac))
{
}

bool PairingOutputReader::namesMyDevice(std::string_view address) const
{
    return sameAddress(address, m_mac);
}

std::vector<PairingEvent> PairingOutputReader::feed(std::string_view text)
{
    std::vector<PairingEvent> events;
    // A piece may end anywhere: "Pairing succ" gives no event, and "essful\n" in the next call
    // completes the line and reports Paired.
    m_partial.append(text);
    std::size_t start = 0;
    for (std::size_t end; (end = m_partial.find('\n', start)) != std::string::npos; start = end + 1)
        readLine(std::string_view(m_partial).substr(start, end - start), events);
    // The lines read above are views into m_partial, so it is shortened only after the loop.
    m_partial.erase(0, start);
    if (m_partial.size() > LONGEST_LINE)
        m_partial.erase(0, m_partial.size() - LONGEST_LINE);
    readPrompt(m_partial, events);
    return events;
}

void PairingOutputReader::readLine(std::string_view raw, std::vector<PairingEvent>& events)
{
    using Kind = PairingEvent::Kind;
    // A finished line ends the pending question, so the same question appearing after it is
    // reported, and answered, again.
    m_lastQuestion.clear();
    // The colours are kept in this copy because passkeyEvent needs them to count the typed digits;
    // all other rules use the plain text.
    const std::string coloured = afterRedraws(raw.substr(0, LONGEST_LINE));
    const std::string line = withoutEscapes(coloured);
    const std::string_view text = trimmedView(line);

    if (startsWith(text, "[agent] Passkey: ")) {
        PairingEvent event = passkeyEvent(coloured, text.substr(17));
        if (!event.digits.empty())
            events.push_back(std::move(event));
    } else if (startsWith(text, "[agent] PIN code: ")) {
        const auto pin = trimmedView(text.substr(18));
        if (!pin.empty())
            events.push_back({Kind::PinCode, std::string(pin)});
    } else if (text == "Pairing successful") {
        events.push_back({Kind::Paired});
    } else if (startsWith(text, "Failed to pair: ")) {
        std::string_view name = trimmedView(text.substr(16));
        if (startsWith(name, "org.bluez.Error."))
            name.remove_prefix(16);
        // "org.bluez.Error.AuthenticationFailed" is reduced to "AuthenticationFailed", the form
        // failureOfError expects; anything after a space is dropped.
        name = name.substr(0, name.find(' '));
        if (name == "AlreadyExists") {
            // A device that is already paired is a success for the dialogue, not a failure.
            events.push_back({Kind::Paired});
        } else if (!name.empty()) {
            PairingEvent event{Kind::Failed};
            event.error = std::string(name);
            events.push_back(std::move(event));
        }
    } else if (startsWith(text, "Failed to start discovery: ")) {
        // Other reasons for a failed discovery yield no event, so the dialogue goes on until one
        // of its time limits.
        if (text.find("NotReady") != std::string_view::npos)
            events.push_back({Kind::BluetoothOff});
    } else if (text == "No default controller available") {
        events.push_back({Kind::NoController});
    } else if (startsWith(text, "Device ") && text.size() == 7 + 17 + 14 &&
               text.substr(7 + 17) == " not available" && namesMyDevice(text.substr(7, 17))) {
        // The exact length, 7 + 17 + 14 characters, is tested before the substr calls, and lines
        // about other devices are passed over.
        events.push_back({Kind::NotAvailable});
    } else if ((startsWith(text, "[NEW] Device ") || startsWith(text, "[CHG] Device ")) &&
               text.size() > 13 + 17 && namesMyDevice(text.substr(13, 17))) {
        // Whatever else is reported of this device, a changed property included, becomes Found,
        // which the dialogue ignores unless it is looking for the device again.
        if (text.substr(13 + 17) == " Paired: yes")
            events.push_back({Kind::Paired});
        else
            events.push_back({Kind::Found});
    }
}

void PairingOutputReader::readPrompt(std::string_view raw, std::vector<PairingEvent>& events)
{
    using Question = PairingEvent::Question;
    const std::string line = visibleText(raw);
    const std::string_view text = trimmedView(line);
    // The same unfinished prompt is seen again on every feed, so the comparison keeps it from
    // being answered twice.
    if (!startsWith(text, "[agent] ") || text == m_lastQuestion)
        return;
    const std::string_view ask = text.substr(8);
    PairingEvent event{PairingEvent::Kind::Question};
    if (startsWith(ask, "Confirm passkey ") && ask.ends_with(" (yes/no):")) {
        event.question = Question::ConfirmPasskey;
        // 16 is the length of "Confirm passkey " and 10 that of " (yes/no):", leaving 6 digits of
        // a 32-character prompt. Without a number the two patterns share a space and the count
        // wraps round; the digit check below rejects what that yields.
        event.digits = std::string(ask.substr(16, ask.size() - 16 - 10));
        if (event.digits.empty() || digitsIn(event.digits) != event.digits)
            return;
    } else if (ask == "Enter PIN code:") {
        event.question = Question::EnterPinCode;
    } else if (ask == "Enter passkey (number in 0-999999):") {
        event.question = Question::EnterPasskey;
    } else if (ask == "Accept pairing (yes/no):") {
        event.question = Question::AcceptPairing;
    } else if (startsWith(ask, "Authorize service ") && ask.ends_with(" (yes/no):")) {
        event.question = Question::AuthorizeService;
    } else {
        // A prompt that has only partly arrived also ends here, unrecorded, so the next piece can
        // complete it.
        return;
    }
    m_lastQuestion = std::string(text);
    events.push_back(std::move(event));
}

} // namespace keyferry
