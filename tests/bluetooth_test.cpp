// The Bluetooth command set's parsing, the reading of bluetoothctl's output
// and the pairing dialogue, on output captured from the real bluetoothctl:
// the transcripts in tests/fixtures/bluetoothctl, which the on-device app's
// reader is tested on too, and what a hostile tablet might print besides.
#include "keyboard/bluetooth.h"
#include "keyboard/bluetoothctl_output.h"
#include "transport/ssh_connection.h"
#include "transport/ssh_errors.h"
#include "transport/transport.h"

#include "support/scripted_terminal.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

namespace keyferry {
namespace {

using Clock = std::chrono::steady_clock;

// The captured transcripts, with their index of what each must read as.
std::string fixture(const std::string& name)
{
    const auto path = std::filesystem::path(KEYFERRY_FIXTURES_DIR) / "bluetoothctl" / name;
    // Binary mode keeps the captured carriage returns, which text mode would drop from line ends
    // on Windows and which the readers have to cope with.
    std::ifstream in(path, std::ios::binary);
    // Fails loudly: an empty string would be parsed as a device that was not found and hide the
    // missing file.
    if (!in)
        throw std::runtime_error("Could not read the fixture " + path.string());
    std::ostringstream data;
    data << in.rdbuf();
    return data.str();
}

nlohmann::json fixtureIndex()
{
    return nlohmann::json::parse(fixture("index.json"));
}

DeviceKind kindNamed(const std::string& name)
{
    static const std::map<std::string, DeviceKind> kinds = {
        {"keyboard", DeviceKind::Keyboard},
        {"mouse", DeviceKind::Mouse},
        {"game-controller", DeviceKind::GameController},
        {"drawing-tablet", DeviceKind::DrawingTablet},
        {"audio", DeviceKind::Audio},
        {"phone", DeviceKind::Phone},
        {"computer", DeviceKind::Computer},
        {"other", DeviceKind::Other},
        {"unknown", DeviceKind::Unknown},
    };
    // at() throws for a name the table lacks, so a misspelt kind in the index fails the test
    // instead of passing as Unknown.
    return kinds.at(name);
}

TEST(DeviceListing, KeepsMatchingLinesInOrderEachAddressOnce)
{
    // Surrounding blanks and tabs as separators are accepted, and blanks inside a name are kept.
    // Dropped are a line for a controller, one without a name, one with a short address, and one
    // with a prefix before "Device". The repeated address keeps its first name, so "Again" is
    // lost.
    const std::string listing = "\n  Device AA:BB:CC:DD:EE:01 Keys-To-Go  \n"
                                "Controller 00:1A:7D:DA:71:13 reMarkable\n"
                                "Device aa:bb:cc:dd:ee:02 MX Keys Mini\n"
                                "Device AA:BB:CC:DD:EE:03\n"
                                "Device AA:BB:CC:DD:EE:0 Short\n"
                                "[NEW] Device AA:BB:CC:DD:EE:04 Prefixed\n"
                                "Device\tAA:BB:CC:DD:EE:05\tTabbed   name\n"
                                "Device AA:BB:CC:DD:EE:01 Again\n"
                                "Device 6C:5A:B0:AA:BB:04 6C-5A-B0-AA-BB-04\n";
    EXPECT_EQ(parseDeviceLines(listing),
              (std::vector<ScannedDevice>{{"AA:BB:CC:DD:EE:01", "Keys-To-Go"},
                                          {"aa:bb:cc:dd:ee:02", "MX Keys Mini"},
                                          {"AA:BB:CC:DD:EE:05", "Tabbed   name"},
                                          {"6C:5A:B0:AA:BB:04", "6C-5A-B0-AA-BB-04"}}));
    EXPECT_TRUE(parseDeviceLines("").empty());
    // A listing line of 60 kB is read without trouble.
    EXPECT_EQ(parseDeviceLines("Device AA:BB:CC:DD:EE:01 " + std::string(60000, 'x')).size(), 1u);
}

TEST(MacAddresses, OnlyTheAddressFormPasses)
{
    // Hex digits of either case pass, even mixed within one address.
    EXPECT_TRUE(isValidMac("AA:bb:CC:11:22:33"));
    // The trailing newline matters as much as the semicolon: either would end the command and let
    // what follows be read as another.
    for (const char* bad :
         {"", "AA:BB:CC:11:22:3", "AA:BB:CC:11:22:334", "AA-BB-CC-11-22-33", "GG:BB:CC:11:22:33",
          "AA:BB:CC:11:22:33\n", "AA:BB:CC:11:22:33; reboot", "::::::::::::::::"})
        EXPECT_FALSE(isValidMac(bad)) << bad;
    // The address comes back exactly as given; its letter case is not normalized.
    EXPECT_EQ(commandSafeMac("aa:BB:cc:11:22:33"), "aa:BB:cc:11:22:33");
    for (const char* unsafe : {"AA:BB:CC:11:22;33", "$(reboot)AA:BB:CC:1", "AA:BB:CC:11:22:33 ", ""})
        EXPECT_THROW(commandSafeMac(unsafe), std::invalid_argument) << unsafe;
}

TEST(DeviceInfo, ReadsEachCapturedOutputAsTheFixturesSay)
{
    const auto index = fixtureIndex();
    // A lower bound on the captures, so that an index that has lost its entries cannot make the
    // loop pass by checking nothing.
    ASSERT_GE(index.at("info").size(), 15u);
    for (const auto& c : index.at("info")) {
        const std::string file = c.at("file");
        // Adds the file's name to any failure below, since all captures share the same checks.
        SCOPED_TRACE(file);
        const DeviceInfo info = parseDeviceInfo(fixture(file));
        EXPECT_EQ(info.found, c.at("found").get<bool>());
        EXPECT_EQ(info.name, c.at("name").get<std::string>());
        EXPECT_EQ(info.paired, c.at("paired").get<bool>());
        EXPECT_EQ(info.connected, c.at("connected").get<bool>());
        EXPECT_EQ(info.kind, kindNamed(c.at("kind")));
        // A null in the index means that the output has no battery reading, which must come out as
        // no value and not as zero.
        EXPECT_EQ(info.battery,
                  c.at("battery").is_null() ? std::nullopt : std::optional<int>(c.at("battery")));
    }
}

TEST(DeviceInfo, HugeLinesAreReadWithoutTrouble)
{
    // Lines of 60 kB from a hostile tablet.
    const std::string huge(60000, 'x');
    // Combines a huge name, a huge line with no field name and a huge class. The name must survive
    // uncut, and the Connected field between the huge lines must still be read.
    const DeviceInfo info = parseDeviceInfo("Device AA:BB:CC:DD:EE:01 (public)\n\tName: " + huge + "\n\t" +
                                            huge + "\n\tConnected: yes\n\tClass: 0x" + huge + "\n");
    EXPECT_EQ(info.name, huge);
    EXPECT_TRUE(info.connected);
    // Thousands of escape characters before one colour code and a long text still make a single
    // visible line.
    EXPECT_EQ(visibleLines(std::string(20000, '\x1b') + "[0m" + huge + "\r\n").size(), 1u);
}

// Fields in a form bluetoothctl never prints them in, as a broken or hostile
// tablet might, in the frame of a captured "bluetoothctl info".
TEST(DeviceInfo, FieldsOfNoKnownFormSayNothing)
{
    // Puts the given fields into otherwise ordinary output, so that a failure can come only from
    // them.
    const auto info = [](const std::string& fields) {
        return "Device AA:BB:CC:00:00:01 (public)\n" + fields +
               "\tPaired: yes\n\tBonded: yes\n\tTrusted: no\n\tBlocked: no\n\tConnected: yes\n"
               "\tLegacyPairing: no\n";
    };
    // The out-of-range class is chosen with care: 0x1000002540 cut to 32 bits is 0x2540, a
    // keyboard in the table of classes below. Unknown therefore shows that the number was rejected
    // and not truncated. The battery line lacks the decimal value in brackets that bluetoothctl
    // prints after the hexadecimal one.
    const struct {
        const char* what;
        std::string output;
        DeviceKind kind;
        std::optional<int> battery;
    } cases[] = {
        {"class not a number", info("\tName: X\n\tClass: 0x00zz2540\n"), DeviceKind::Unknown, {}},
        {"class out of range", info("\tName: X\n\tClass: 0x1000002540\n"), DeviceKind::Unknown, {}},
        {"battery without its number",
         info("\tName: X\n") + "\tBattery Percentage: 0x50\n",
         DeviceKind::Unknown,
         {}},
    };
    for (const auto& c : cases) {
        const DeviceInfo read = parseDeviceInfo(c.output);
        // A malformed field does not discredit the rest: the device still counts as found.
        EXPECT_TRUE(read.found) << c.what;
        EXPECT_EQ(read.kind, c.kind) << c.what;
        EXPECT_EQ(read.battery, c.battery) << c.what;
    }
}

// The class of device's fields, as the Bluetooth assigned numbers define them.
TEST(DeviceKinds, FromTheClassOfDevice)
{
    // Bits 8 to 12 hold the major class; in 0x002540 they are 5, a peripheral. Its bits 6 and 7
    // then tell keyboard (01), pointing device (10) or both (11, as in 0x0025c0, which counts as a
    // keyboard). Bits 2 to 5 refine this: 0x002594 has 5 there, a drawing tablet, and is therefore
    // not a mouse. The service bits above bit 12 play no part, so 0x000540 is a keyboard too.
    const std::pair<std::uint32_t, DeviceKind> cases[] = {
        {0x002540, DeviceKind::Keyboard},       {0x0025c0, DeviceKind::Keyboard},
        {0x000540, DeviceKind::Keyboard},       {0x002580, DeviceKind::Mouse},
        {0x002594, DeviceKind::DrawingTablet},  {0x000504, DeviceKind::GameController},
        {0x000508, DeviceKind::GameController}, {0x000500, DeviceKind::Other},
        {0x240404, DeviceKind::Audio},          {0x5a020c, DeviceKind::Phone},
        {0x10010c, DeviceKind::Computer},       {0x040680, DeviceKind::Other},
        {0x000000, DeviceKind::Unknown},        {0x001f00, DeviceKind::Unknown},
    };
    for (const auto& [cls, kind] : cases)
        EXPECT_EQ(deviceKindFromClass(cls), kind) << std::hex << cls;
    // Both audio icons give Audio, and an icon with no kind of its own, such as a camera's, gives
    // Other: the device did say what it is.
    const std::pair<const char*, DeviceKind> icons[] = {
        {"input-keyboard", DeviceKind::Keyboard},
        {"input-mouse", DeviceKind::Mouse},
        {"input-gaming", DeviceKind::GameController},
        {"input-tablet", DeviceKind::DrawingTablet},
        {"audio-headphones", DeviceKind::Audio},
        {"audio-card", DeviceKind::Audio},
        {"phone", DeviceKind::Phone},
        {"computer", DeviceKind::Computer},
        {"camera-photo", DeviceKind::Other},
        {"", DeviceKind::Unknown},
    };
    for (const auto& [icon, kind] : icons)
        EXPECT_EQ(deviceKindFromIcon(icon), kind) << icon;
}

using Kind = PairingEvent::Kind;
using Question = PairingEvent::Question;

} // namespace

// GoogleTest finds this function by the namespace of its argument, so it must stand in keyferry
// itself. That is why the unnamed namespace is closed before it and opened again after it.
void PrintTo(const PairingEvent& e, std::ostream* os)
{
    *os << "{kind " << static_cast<int>(e.kind) << ", digits \"" << e.digits << "\", typed " << e.typed
        << ", question " << static_cast<int>(e.question) << ", error \"" << e.error << "\"}";
}

namespace {

// Leaves question and error at their defaults, which suits events that carry neither.
PairingEvent event(Kind kind, std::string digits = {}, int typed = 0)
{
    return {kind, std::move(digits), typed};
}

// An event as the fixtures' index writes it.
PairingEvent eventFrom(const nlohmann::json& e)
{
    // Both tables are read with at(), so a name in the index that they lack throws instead of
    // becoming some other event.
    static const std::map<std::string, Kind> kinds = {
        {"passkey", Kind::Passkey},
        {"pin-code", Kind::PinCode},
        {"question", Kind::Question},
        {"paired", Kind::Paired},
        {"failed", Kind::Failed},
        {"not-available", Kind::NotAvailable},
        {"found", Kind::Found},
        {"no-controller", Kind::NoController},
        {"bluetooth-off", Kind::BluetoothOff},
    };
    static const std::map<std::string, Question> questions = {
        {"confirm-passkey", Question::ConfirmPasskey},     {"enter-pin-code", Question::EnterPinCode},
        {"enter-passkey", Question::EnterPasskey},         {"accept-pairing", Question::AcceptPairing},
        {"authorize-service", Question::AuthorizeService},
    };
    PairingEvent event{kinds.at(e.at("kind")), e.value("digits", std::string()), e.value("typed", 0)};
    // Events that ask nothing leave the question out of the index. The default used here must be
    // the value the reader leaves in that field, because events are compared whole.
    event.question = questions.at(e.value("question", std::string("confirm-passkey")));
    event.error = e.value("error", std::string());
    return event;
}

// Pieces of an interactive bluetoothctl's output, captured from BlueZ 5.66.
const std::string& PROMPT = test::BLUETOOTHCTL_PROMPT;
// Returns to the start of the line, overwrites the prompt with blanks and returns again: how the
// shell clears its prompt before printing a message over it.
const std::string REDRAW = "\r                        \r";
// The bytes 01 and 02 are the marks readline puts around colour codes. They reach the output too,
// so the reader has to remove them along with the codes.
const std::string AGENT = "\x01\x1b[0;91m\x02[agent]\x01\x1b[0m\x02 ";
// The digits typed so far and the remaining ones differ only in colour. passkeyLine("12", "3456")
// must therefore be read as passkey 123456 with 2 digits typed, which is possible only before the
// colour codes are stripped.
std::string passkeyLine(const std::string& typed, const std::string& rest)
{
    return REDRAW + AGENT + "Passkey: \x01\x1b[1;30m\x02" + typed + "\x01\x1b[1;37m\x02" + rest +
           "\r\n\x01\x1b[0m\x02" + PROMPT;
}
// A message that arrives while the shell waits: the prompt is wiped, the text takes its line, and
// the prompt is printed again below.
std::string asyncLine(const std::string& text)
{
    return REDRAW + text + "\r\n" + PROMPT;
}
// A question ends without a line break, since the shell waits for the answer on the same line. A
// reader that waited for whole lines would never see it.
std::string questionPrompt(const std::string& text)
{
    return "\r\x1b[1;39m[agent] " + text + " \x1b[0m";
}

TEST(OutputReading, GivesTheDialoguesEventsForEachCapturedSession)
{
    const auto index = fixtureIndex();
    ASSERT_GE(index.at("pairing").size(), 10u);
    for (const auto& c : index.at("pairing")) {
        const std::string file = c.at("file");
        SCOPED_TRACE(file);
        // One reader serves the whole session, because a line may be split between two reads and
        // has to be joined from both.
        PairingOutputReader reader(index.at("mac"));
        std::vector<PairingEvent> events;
        // Read by read, as the terminal delivered it: a form feed ends each read.
        std::istringstream reads(fixture(file));
        // Feeding the pieces separately keeps the captured cuts; feeding the file at once would
        // not test lines that arrive in parts.
        for (std::string piece; std::getline(reads, piece, '\f');)
            for (auto& e : reader.feed(piece))
                events.push_back(std::move(e));
        std::vector<PairingEvent> expected;
        for (const auto& e : c.at("events"))
            expected.push_back(eventFrom(e));
        EXPECT_EQ(events, expected);
    }
}

TEST(OutputReading, AHugeLineIsReadWithoutTrouble)
{
    PairingOutputReader reader("AA:BB:CC:DD:EE:01");
    std::vector<PairingEvent> events;
    // The long line arrives without an end, which comes only with the second piece. The success
    // message after it must still be recognized, and the long line must give no event.
    for (const std::string& piece :
         {std::string(70000, 'x'), "\r\n" + REDRAW, std::string("Pairing successful\r\n")})
        for (auto& e : reader.feed(piece))
            events.push_back(std::move(e));
    EXPECT_EQ(events, std::vector<PairingEvent>{event(Kind::Paired)});
}

using ScriptedChannel = test::ScriptedTerminal;

const std::string MAC = "AA:BB:CC:DD:EE:01";
// Both the line the dialogue is expected to send and the key under which a script stores its
// replies.
const std::string PAIR = "pair " + MAC;

// What one dialogue on a scripted terminal did.
struct Outcome {
    std::string result; // "paired" or the error's message
    std::optional<FailureCode> reason;
    std::vector<PasskeyDisplay> shown;
    std::vector<std::string> sent; // after the set-up and the first "pair"
};

// Runs one pairing against a script and checks what holds for each of them, however it ends: the
// set-up comes first, "quit" comes last, and the terminal is closed. A script maps a sent line to
// its replies, one inner list for each time the line is sent, so {{a}, {b}} answers the first
// "pair" with a and the second with b.
Outcome dialogue(ScriptedChannel::Replies replies, double timeout = 2)
{
    ScriptedChannel channel(std::move(replies));
    Outcome outcome;
    try {
        pairInteractive(
            channel, MAC, [&](const PasskeyDisplay& shown) { outcome.shown.push_back(shown); }, timeout);
        outcome.result = "paired";
    } catch (const BluetoothError& e) {
        outcome.result = e.what();
        outcome.reason = e.code();
    } catch (const std::exception& e) {
        outcome.result = e.what();
    }
    // The agent has to be registered and made the default before "pair", or bluetoothd would have
    // no one to put its questions to.
    EXPECT_EQ(std::vector<std::string>(channel.sent.begin(), channel.sent.begin() + 4),
              (std::vector<std::string>{"bluetoothctl", "agent on", "default-agent", PAIR}));
    EXPECT_EQ(channel.sent.back(), "quit");
    EXPECT_TRUE(channel.closed());
    // Cuts off the four opening lines and the final "quit", so tests compare only the answers and
    // any further commands.
    outcome.sent.assign(channel.sent.begin() + 4, channel.sent.end() - 1);
    return outcome;
}

TEST(PairingDialogue, ShowsEachPasskeyUpdateAndEndsOnSuccess)
{
    // The three lines split the same passkey after 0, 2 and 6 digits, and each must reach the
    // callback with that count.
    const auto outcome = dialogue({{PAIR,
                                    {{passkeyLine("", "123456"), passkeyLine("12", "3456"),
                                      passkeyLine("123456", ""), asyncLine("Pairing successful")}}}});
    EXPECT_EQ(outcome.result, "paired");
    EXPECT_EQ(outcome.shown, (std::vector<PasskeyDisplay>{{"123456", 0}, {"123456", 2}, {"123456", 6}}));
    EXPECT_TRUE(outcome.sent.empty());
}

TEST(PairingDialogue, AnswersEachQuestion)
{
    // A number to confirm is shown and confirmed; a service to authorize is.
    auto outcome = dialogue(
        {{PAIR, {{asyncLine("Request confirmation") + questionPrompt("Confirm passkey 007311 (yes/no):")}}},
         {"yes",
          {{asyncLine("Authorize service") +
            questionPrompt("Authorize service 00001124-0000-1000-8000-00805f9b34fb (yes/no):")},
           {asyncLine("Pairing successful")}}}});
    EXPECT_EQ(outcome.result, "paired");
    // The digits are text, so the leading zeros of 007311 stay. The service question is answered
    // too but shows nothing, because it holds no number to compare.
    EXPECT_EQ(outcome.shown, (std::vector<PasskeyDisplay>{{"007311", -1}}));
    // The two answers take the two reply lists under "yes" in turn: the first brings the service
    // question, the second the success.
    EXPECT_EQ(outcome.sent, (std::vector<std::string>{"yes", "yes"}));

    outcome = dialogue({{PAIR, {{asyncLine("Request PIN code") + questionPrompt("Enter PIN code:")}}},
                        {"3857", {{asyncLine("Pairing successful")}}}});
    EXPECT_EQ(outcome.result, "paired");
    EXPECT_EQ(outcome.shown, (std::vector<PasskeyDisplay>{{"3857", -1}}));
    EXPECT_EQ(outcome.sent, std::vector<std::string>{"3857"});

    // Asked to enter a passkey, the dialogue makes one up, sends it and shows it to type.
    ScriptedChannel::Replies replies{
        {PAIR, {{asyncLine("Request passkey") + questionPrompt("Enter passkey (number in 0-999999):")}}}};
    // The passkey is not known beforehand, so the script cannot reply to it and the dialogue runs
    // into its 2 s limit. Only what was sent and shown is checked, not the result.
    outcome = dialogue(replies);
    ASSERT_EQ(outcome.shown.size(), 1u);
    // Six characters even for a small number, as the user has to type what is displayed.
    EXPECT_EQ(outcome.shown[0].digits.size(), 6u);
    EXPECT_EQ(outcome.sent, std::vector<std::string>{outcome.shown[0].digits});
}

TEST(PairingDialogue, AFailureEndsItAtOnceWithItsReason)
{
    // The last name stands for errors the program has no reason for: they become PairingFailed,
    // with the name kept as the argument, as the check after the loop shows.
    const std::pair<std::string, FailureCode> cases[] = {
        {"ConnectionAttemptFailed", FailureCode::KeyboardNoAnswer},
        {"AuthenticationFailed", FailureCode::CodeRefused},
        {"AuthenticationCanceled", FailureCode::PairingCanceled},
        {"AuthenticationRejected", FailureCode::PairingRejected},
        {"AuthenticationTimeout", FailureCode::PasskeyNotTyped},
        {"NotReady", FailureCode::BluetoothOff},
        {"InProgress", FailureCode::BluetoothBusy},
        {"SomethingNew", FailureCode::PairingFailed},
    };
    for (const auto& [name, reason] : cases) {
        const auto started = Clock::now();
        const auto outcome = dialogue({{PAIR, {{asyncLine("Failed to pair: org.bluez.Error." + name)}}}}, 30);
        EXPECT_EQ(outcome.reason, reason) << name;
        EXPECT_LT(outcome.result.size(), 100u) << outcome.result;
        // The script's error arrives at once, so anything near the 30 s limit would mean that the
        // dialogue had missed it and waited.
        EXPECT_LT(Clock::now() - started, std::chrono::seconds(15)) << name; // its limit: 30 s
    }
    EXPECT_EQ(dialogue({{PAIR, {{asyncLine("Failed to pair: org.bluez.Error.SomethingNew")}}}}).result,
              "PairingFailed (SomethingNew)");
    // An existing pairing is what the caller wanted, so this error counts as success.
    EXPECT_EQ(dialogue({{PAIR, {{asyncLine("Failed to pair: org.bluez.Error.AlreadyExists")}}}}).result,
              "paired");
}

TEST(PairingDialogue, AForgottenDeviceIsScannedForAgain)
{
    // The end of the shell's answer for an address it has no record of; the cases below put
    // "Device " in front.
    const std::string gone = MAC + " not available\r\n" + PROMPT;
    auto outcome =
        dialogue({{PAIR, {{"Device " + gone}, {asyncLine("Pairing successful")}}},
                  {"scan on",
                   {{asyncLine("Discovery started"),
                     asyncLine("[\x01\x1b[0;92m\x02NEW\x01\x1b[0m\x02] Device " + MAC + " Keys")}}}},
                 5);
    EXPECT_EQ(outcome.result, "paired");
    // Scanning stops as soon as the device is seen, and only then is "pair" sent a second time.
    EXPECT_EQ(outcome.sent, (std::vector<std::string>{"scan on", "scan off", PAIR}));

    // Not seen again: not found, at the latest by the deadline.
    outcome = dialogue({{PAIR, {{"Device " + gone}}}}, 2);
    EXPECT_EQ(outcome.reason, FailureCode::KeyboardNotFound);
    // Gone again after it was found: not found at once.
    outcome = dialogue({{PAIR, {{"Device " + gone}, {"Device " + gone}}},
                        {"scan on", {{asyncLine("[CHG] Device " + MAC + " RSSI: -60")}}}},
                       5);
    EXPECT_EQ(outcome.reason, FailureCode::KeyboardNotFound);
}

TEST(PairingDialogue, AChannelThatEndsTimesOutWithoutSpinning)
{
    ScriptedChannel channel(ScriptedChannel::Replies{}, 300, /*hangUpAfterPair=*/true);
    const auto start = Clock::now();
    try {
        pairInteractive(channel, MAC, {}, 1);
        FAIL() << "paired";
    } catch (const BluetoothError& e) {
        // The limit reaches the message as a whole number, "1", although it is passed as a
        // floating-point value.
        EXPECT_EQ(e.failure().args, std::vector<std::string>{"1"});
        EXPECT_EQ(e.code(), FailureCode::PairingTimedOut);
    }
    EXPECT_TRUE(channel.closed());
    // Generous next to the 1 s limit; it catches a dialogue that does not notice its deadline once
    // the channel has ended.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(10));
}

// A terminal whose wait runs out of time once pairing has begun.
class ExpiringChannel final : public Terminal {
public:
    // Stays set once a line starting with "pair " has been sent. The set-up lines do not match, so
    // the dialogue gets through them first.
    void send(std::string_view text) override { m_paired = m_paired || text.rfind("pair ", 0) == 0; }
    std::string recv(std::size_t) override { return {}; }
    bool waitReadable(double) override
    {
        // The deadline expires inside the wait itself and arrives as an exception, not as the
        // dialogue's own check of the time.
        if (m_paired)
            throw DeadlineExceeded();
        // Before pairing there is simply nothing to read, so the set-up has to go on without any
        // output.
        return false;
    }
    void close() override { closed = true; }
    bool closed = false;

private:
    bool m_paired = false;
};

TEST(PairingDialogue, ADeadlineBetweenTwoChecksIsTheTimeOut)
{
    ExpiringChannel channel;
    try {
        pairInteractive(channel, MAC, {}, 5);
        FAIL() << "paired";
    } catch (const std::runtime_error& e) {
        // DeadlineExceeded must not get out as it is: the caller sees the same message, with its
        // own limit of 5 s, as for any pairing that ran out of time.
        EXPECT_STREQ(e.what(), "PairingTimedOut (5)");
    }
    EXPECT_TRUE(channel.closed);
}

TEST(PairingDialogue, AFailingCallbackStillCleansUp)
{
    ScriptedChannel channel(ScriptedChannel::Replies{{PAIR, {{passkeyLine("", "123456")}}}});
    // The callback's own exception has to reach the caller, but only after the shell has been told
    // to quit and the terminal closed; otherwise bluetoothctl would keep running with its agent.
    EXPECT_THROW(
        pairInteractive(
            channel, MAC, [](const PasskeyDisplay&) { throw std::runtime_error("dialog failed"); }, 5),
        std::runtime_error);
    EXPECT_EQ(channel.sent.back(), "quit");
    EXPECT_TRUE(channel.closed());
}

TEST(PairingDialogue, AnAddressThatIsNoneNeverReachesTheTerminal)
{
    ScriptedChannel channel(ScriptedChannel::Replies{});
    // The terminal takes input line by line, so the part after the line break would be a command
    // of its own. The address is refused as a whole, not shortened to its valid part.
    EXPECT_THROW(pairInteractive(channel, MAC + "\nreboot", {}, 2), std::invalid_argument);
    for (const auto& line : channel.sent)
        EXPECT_EQ(line.find("reboot"), std::string::npos);
    // The terminal is closed even though the dialogue was refused.
    EXPECT_TRUE(channel.closed());
}

} // namespace
} // namespace keyferry
