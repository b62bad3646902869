// The Bluetooth command set's parsing, the reading of bluetoothctl's output
// and the pairing dialogue, on output captured from the real bluetoothctl.
#include "keyboard/bluetooth.h"
#include "keyboard/bluetoothctl_output.h"
#include "transport/ssh_connection.h"
#include "transport/ssh_errors.h"
#include "transport/transport.h"

#include "support/scripted_terminal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <map>
#include <optional>
#include <thread>

namespace keyferry {
namespace {

using Clock = std::chrono::steady_clock;

TEST(DeviceListing, KeepsMatchingLinesInOrderEachAddressOnce)
{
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
    EXPECT_TRUE(isValidMac("AA:bb:CC:11:22:33"));
    for (const char* bad :
         {"", "AA:BB:CC:11:22:3", "AA:BB:CC:11:22:334", "AA-BB-CC-11-22-33", "GG:BB:CC:11:22:33",
          "AA:BB:CC:11:22:33\n", "AA:BB:CC:11:22:33; reboot", "::::::::::::::::"})
        EXPECT_FALSE(isValidMac(bad)) << bad;
    EXPECT_EQ(commandSafeMac("aa:BB:cc:11:22:33"), "aa:BB:cc:11:22:33");
    for (const char* unsafe : {"AA:BB:CC:11:22;33", "$(reboot)AA:BB:CC:1", "AA:BB:CC:11:22:33 ", ""})
        EXPECT_THROW(commandSafeMac(unsafe), std::invalid_argument) << unsafe;
}

// "bluetoothctl info" as BlueZ 5.66 prints it (captured), and the same with
// outside text in the name.
TEST(DeviceInfo, FieldsAreReadAtTheStartOfALineOnly)
{
    const std::string keys = "Device AA:BB:CC:DD:EE:01 (public)\n\tName: Keys-To-Go\n\tAlias: Keys-To-Go\n"
                             "\tIcon: input-keyboard\n\tPaired: yes\n\tBonded: yes\n\tTrusted: yes\n"
                             "\tBlocked: no\n\tConnected: yes\n\tLegacyPairing: no\n\tRSSI: -60\n"
                             "\tBattery Percentage: 0x50 (80)\n";
    DeviceInfo info = parseDeviceInfo(keys);
    EXPECT_TRUE(info.found && info.paired && info.connected && info.isKeyboard());
    EXPECT_EQ(info.name, "Keys-To-Go");
    EXPECT_EQ(info.battery, 80);

    // A name that holds "Connected: yes", on its own line too.
    info = parseDeviceInfo("Device AA:BB:CC:DD:EE:02 (public)\n\tName: Mouse Connected: yes\n\tConnected: "
                           "yes\n\tAlias: Mouse\n\tPaired: no\n\tConnected: no\n");
    EXPECT_EQ(info.name, "Mouse Connected: yes");
    EXPECT_FALSE(info.connected);
    EXPECT_EQ(info.kind, DeviceKind::Unknown);
    EXPECT_FALSE(info.battery);

    // Nameless, a keyboard by its class only (peripheral, keyboard bit).
    info = parseDeviceInfo("Device 6C:5A:B0:AA:BB:04 (public)\n\tAlias: 6C-5A-B0-AA-BB-04\n"
                           "\tClass: 0x00002540\n\tPaired: no\n\tConnected: no\n");
    EXPECT_TRUE(info.found);
    EXPECT_EQ(info.name, "");
    EXPECT_TRUE(info.isKeyboard());

    EXPECT_FALSE(parseDeviceInfo("Device AA:BB:CC:DD:EE:09 not available\n").found);

    // Lines of 60 kB from a hostile tablet are read without trouble.
    const std::string huge(60000, 'x');
    info = parseDeviceInfo("Device AA:BB:CC:DD:EE:01 (public)\n\tName: " + huge + "\n\t" + huge +
                           "\n\tConnected: yes\n\tClass: 0x" + huge + "\n");
    EXPECT_EQ(info.name, huge);
    EXPECT_TRUE(info.connected);
    EXPECT_EQ(visibleLines(std::string(20000, '\x1b') + "[0m" + huge + "\r\n").size(), 1u);
}

// What kind of device it is and its battery, from "bluetoothctl info" of
// BlueZ 5.66's bluetoothctl (captured against the simulated bluetoothd,
// which gives a device the icon bluetoothd gives it by its class, and the
// battery level while the device is connected).
TEST(DeviceInfo, TellsTheKindAndTheBattery)
{
    const auto info = [](const std::string& fields) {
        return "Device AA:BB:CC:00:00:01 (public)\n" + fields +
               "\tPaired: yes\n\tBonded: yes\n\tTrusted: no\n\tBlocked: no\n\tConnected: yes\n"
               "\tLegacyPairing: no\n";
    };
    const struct {
        const char* what;
        std::string output;
        DeviceKind kind;
        std::optional<int> battery;
    } cases[] = {
        {"keyboard",
         info("\tName: Keys-To-Go\n\tAlias: Keys-To-Go\n\tClass: 0x00002540\n\tIcon: input-keyboard\n") +
             "\tBattery Percentage: 0x50 (80)\n",
         DeviceKind::Keyboard, 80},
        // bluetoothd gives a keyboard that points too no icon.
        {"keyboard with a touchpad",
         info("\tName: K400 Plus\n\tAlias: K400 Plus\n\tClass: 0x000025c0\n"),
         DeviceKind::Keyboard,
         {}},
        // A Low Energy keyboard has no class, only the icon of its appearance.
        {"Low Energy keyboard",
         info("\tName: MX Keys Mini\n\tAlias: MX Keys Mini\n\tIcon: input-keyboard\n") +
             "\tBattery Percentage: 0x07 (7)\n",
         DeviceKind::Keyboard, 7},
        {"mouse",
         info("\tName: MX Master 3\n\tAlias: MX Master 3\n\tClass: 0x00002580\n\tIcon: input-mouse\n") +
             "\tBattery Percentage: 0x37 (55)\n",
         DeviceKind::Mouse, 55},
        {"headset",
         info("\tName: WH-1000XM4\n\tAlias: WH-1000XM4\n\tClass: 0x00240404\n\tIcon: audio-headset\n"),
         DeviceKind::Audio,
         {}},
        {"phone",
         info("\tName: Pixel 7\n\tAlias: Pixel 7\n\tClass: 0x005a020c\n\tIcon: phone\n"),
         DeviceKind::Phone,
         {}},
        {"game controller by its class",
         info("\tName: Pad\n\tAlias: Pad\n\tClass: 0x00000508\n"),
         DeviceKind::GameController,
         {}},
        {"drawing tablet by its icon",
         info("\tName: Intuos\n\tAlias: Intuos\n\tIcon: input-tablet\n"),
         DeviceKind::DrawingTablet,
         {}},
        {"printer",
         info("\tName: Printer\n\tAlias: Printer\n\tClass: 0x00040680\n\tIcon: printer\n"),
         DeviceKind::Other,
         {}},
        {"nothing said", info("\tAlias: AA-BB-CC-00-00-01\n"), DeviceKind::Unknown, {}},
        {"class not a number", info("\tName: X\n\tClass: 0x00zz2540\n"), DeviceKind::Unknown, {}},
        {"class out of range", info("\tName: X\n\tClass: 0x1000002540\n"), DeviceKind::Unknown, {}},
        {"full battery", info("\tName: X\n") + "\tBattery Percentage: 0x64 (100)\n", DeviceKind::Unknown,
         100},
        {"empty battery", info("\tName: X\n") + "\tBattery Percentage: 0x00 (0)\n", DeviceKind::Unknown, 0},
        {"battery out of range",
         info("\tName: X\n") + "\tBattery Percentage: 0xff (255)\n",
         DeviceKind::Unknown,
         {}},
        {"battery without its number",
         info("\tName: X\n") + "\tBattery Percentage: 0x50\n",
         DeviceKind::Unknown,
         {}},
    };
    for (const auto& c : cases) {
        const DeviceInfo read = parseDeviceInfo(c.output);
        EXPECT_TRUE(read.found) << c.what;
        EXPECT_EQ(read.kind, c.kind) << c.what;
        EXPECT_EQ(read.battery, c.battery) << c.what;
    }
}

// The class of device's fields, as the Bluetooth assigned numbers define them.
TEST(DeviceKinds, FromTheClassOfDevice)
{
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

void PrintTo(const PairingEvent& e, std::ostream* os)
{
    *os << "{kind " << static_cast<int>(e.kind) << ", digits \"" << e.digits << "\", typed " << e.typed
        << ", question " << static_cast<int>(e.question) << ", error \"" << e.error << "\"}";
}

namespace {

PairingEvent event(Kind kind, std::string digits = {}, int typed = 0)
{
    return {kind, std::move(digits), typed};
}
PairingEvent question(Question q, std::string digits = {})
{
    PairingEvent e{Kind::Question, std::move(digits)};
    e.question = q;
    return e;
}
PairingEvent failed(std::string name)
{
    PairingEvent e{Kind::Failed};
    e.error = std::move(name);
    return e;
}

// Pieces of an interactive bluetoothctl's output, captured from BlueZ 5.66.
const std::string& PROMPT = test::BLUETOOTHCTL_PROMPT;
const std::string REDRAW = "\r                        \r";
const std::string AGENT = "\x01\x1b[0;91m\x02[agent]\x01\x1b[0m\x02 ";
std::string passkeyLine(const std::string& typed, const std::string& rest)
{
    return REDRAW + AGENT + "Passkey: \x01\x1b[1;30m\x02" + typed + "\x01\x1b[1;37m\x02" + rest +
           "\r\n\x01\x1b[0m\x02" + PROMPT;
}
std::string asyncLine(const std::string& text)
{
    return REDRAW + text + "\r\n" + PROMPT;
}
std::string questionPrompt(const std::string& text)
{
    return "\r\x1b[1;39m[agent] " + text + " \x1b[0m";
}

struct ReaderCase {
    const char* name;
    std::vector<std::string> pieces; // fed one after another
    std::vector<PairingEvent> events;
};

class OutputReading : public testing::TestWithParam<ReaderCase> {};

TEST_P(OutputReading, GivesTheDialoguesEvents)
{
    PairingOutputReader reader("AA:BB:CC:DD:EE:01");
    std::vector<PairingEvent> events;
    for (const auto& piece : GetParam().pieces)
        for (auto& e : reader.feed(piece))
            events.push_back(std::move(e));
    EXPECT_EQ(events, GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(
    Bluez566, OutputReading,
    testing::Values(
        ReaderCase{"PasskeyWithTheTypedDigits",
                   {passkeyLine("", "007311"), passkeyLine("007", "311"), passkeyLine("007311", "")},
                   {event(Kind::Passkey, "007311", 0), event(Kind::Passkey, "007311", 3),
                    event(Kind::Passkey, "007311", 6)}},
        ReaderCase{"SuccessAsItsOwnLine",
                   {"pair AA:BB:CC:DD:EE:01\r\nAttempting to pair with AA:BB:CC:DD:EE:01\r\n" + PROMPT,
                    asyncLine("[\x01\x1b[0;93m\x02"
                              "CHG\x01\x1b[0m\x02] Device AA:BB:CC:DD:EE:01 Bonded: yes"),
                    asyncLine("Pairing successful")},
                   {event(Kind::Found), event(Kind::Paired)}},
        ReaderCase{
            "ALineInPieces", {REDRAW + "Pairing succ", "essful\r", "\n" + PROMPT}, {event(Kind::Paired)}},
        ReaderCase{
            "AnotherDevicesNameIsNoOutcome",
            {asyncLine("[\x01\x1b[0;91m\x02"
                       "DEL\x01\x1b[0m\x02] Device AA:BB:CC:DD:EE:42 Pairing successful"),
             asyncLine("[\x01\x1b[0;92m\x02NEW\x01\x1b[0m\x02] Device AA:BB:CC:DD:EE:43 Failed to pair: "
                       "org.bluez.Error.AuthenticationFailed"),
             "\r\x1b[0;94m[Pairing successful]\x1b[0m# "},
            {}},
        ReaderCase{
            "ConfirmationOncePerQuestion",
            {asyncLine("Request confirmation"), questionPrompt("Confirm passkey 007311 (yes/no):"),
             questionPrompt("Confirm passkey 007311 (yes/no):"), "yes\r\n" + PROMPT,
             asyncLine("Request confirmation"), questionPrompt("Confirm passkey 007311 (yes/no):")},
            {question(Question::ConfirmPasskey, "007311"), question(Question::ConfirmPasskey, "007311")}},
        ReaderCase{"EveryOtherQuestion",
                   {questionPrompt("Enter PIN code:"), "3857\r\n",
                    questionPrompt("Enter passkey (number in 0-999999):"), "1\r\n",
                    questionPrompt("Accept pairing (yes/no):"), "yes\r\n",
                    questionPrompt("Authorize service 00001124-0000-1000-8000-00805f9b34fb (yes/no):")},
                   {question(Question::EnterPinCode), question(Question::EnterPasskey),
                    question(Question::AcceptPairing), question(Question::AuthorizeService)}},
        ReaderCase{"DisplayedPinCode", {asyncLine(AGENT + "PIN code: 0815")}, {event(Kind::PinCode, "0815")}},
        ReaderCase{"Failures",
                   {asyncLine("Failed to pair: org.bluez.Error.ConnectionAttemptFailed"),
                    asyncLine("Failed to pair: org.bluez.Error.AuthenticationTimeout"),
                    asyncLine("Failed to pair: org.bluez.Error.AlreadyExists"),
                    "pair AA:BB:CC:DD:EE:01\r\nDevice AA:BB:CC:DD:EE:01 not available\r\n" + PROMPT,
                    "pair AA:BB:CC:DD:EE:42\r\nDevice AA:BB:CC:DD:EE:42 not available\r\n" + PROMPT,
                    "pair AA:BB:CC:DD:EE:01\r\nNo default controller available\r\n" + PROMPT,
                    asyncLine("Failed to start discovery: org.bluez.Error.NotReady")},
                   {failed("ConnectionAttemptFailed"), failed("AuthenticationTimeout"), event(Kind::Paired),
                    event(Kind::NotAvailable), event(Kind::NoController), event(Kind::BluetoothOff)}},
        ReaderCase{"TheDeviceSeenAgainByAScan",
                   {asyncLine("[\x01\x1b[0;93m\x02"
                              "CHG\x01\x1b[0m\x02] Device AA:BB:CC:DD:EE:01 RSSI: -60"),
                    asyncLine("[\x01\x1b[0;93m\x02"
                              "CHG\x01\x1b[0m\x02] Device aa:bb:cc:dd:ee:01 Paired: yes")},
                   {event(Kind::Found), event(Kind::Paired)}},
        // Another terminal type: readline clears the line instead of writing spaces.
        ReaderCase{"ClearLineRedraws",
                   {"\x1b[?2004l\r\x1b[?2004h" + PROMPT + "\r\x1b[KPairing successful\r\n" + PROMPT},
                   {event(Kind::Paired)}},
        ReaderCase{"AHugeLineIsReadWithoutTrouble",
                   {std::string(70000, 'x'), "\r\n" + REDRAW, "Pairing successful\r\n"},
                   {event(Kind::Paired)}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

using ScriptedChannel = test::ScriptedTerminal;

const std::string MAC = "AA:BB:CC:DD:EE:01";
const std::string PAIR = "pair " + MAC;

// What one dialogue on a scripted terminal did.
struct Outcome {
    std::string result; // "paired" or the error's message
    std::optional<BluetoothError::Reason> reason;
    std::vector<PasskeyDisplay> shown;
    std::vector<std::string> sent; // after the set-up and the first "pair"
};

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
        outcome.reason = e.reason();
    } catch (const std::exception& e) {
        outcome.result = e.what();
    }
    EXPECT_EQ(std::vector<std::string>(channel.sent.begin(), channel.sent.begin() + 4),
              (std::vector<std::string>{"bluetoothctl", "agent on", "default-agent", PAIR}));
    EXPECT_EQ(channel.sent.back(), "quit");
    EXPECT_TRUE(channel.closed());
    outcome.sent.assign(channel.sent.begin() + 4, channel.sent.end() - 1);
    return outcome;
}

TEST(PairingDialogue, ShowsEachPasskeyUpdateAndEndsOnSuccess)
{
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
    EXPECT_EQ(outcome.shown, (std::vector<PasskeyDisplay>{{"007311", -1}}));
    EXPECT_EQ(outcome.sent, (std::vector<std::string>{"yes", "yes"}));

    outcome = dialogue({{PAIR, {{asyncLine("Request PIN code") + questionPrompt("Enter PIN code:")}}},
                        {"3857", {{asyncLine("Pairing successful")}}}});
    EXPECT_EQ(outcome.result, "paired");
    EXPECT_EQ(outcome.shown, (std::vector<PasskeyDisplay>{{"3857", -1}}));
    EXPECT_EQ(outcome.sent, std::vector<std::string>{"3857"});

    // Asked to enter a passkey, the dialogue makes one up, sends it and shows it to type.
    ScriptedChannel::Replies replies{
        {PAIR, {{asyncLine("Request passkey") + questionPrompt("Enter passkey (number in 0-999999):")}}}};
    outcome = dialogue(replies);
    ASSERT_EQ(outcome.shown.size(), 1u);
    EXPECT_EQ(outcome.shown[0].digits.size(), 6u);
    EXPECT_EQ(outcome.sent, std::vector<std::string>{outcome.shown[0].digits});
}

TEST(PairingDialogue, AFailureEndsItAtOnceWithItsReason)
{
    using Reason = BluetoothError::Reason;
    const std::pair<std::string, Reason> cases[] = {
        {"ConnectionAttemptFailed", Reason::NoAnswer},
        {"AuthenticationFailed", Reason::CodeRefused},
        {"AuthenticationCanceled", Reason::Canceled},
        {"AuthenticationRejected", Reason::Rejected},
        {"AuthenticationTimeout", Reason::NotTypedInTime},
        {"NotReady", Reason::BluetoothOff},
        {"InProgress", Reason::Busy},
        {"SomethingNew", Reason::Other},
    };
    for (const auto& [name, reason] : cases) {
        const auto started = Clock::now();
        const auto outcome = dialogue({{PAIR, {{asyncLine("Failed to pair: org.bluez.Error." + name)}}}}, 30);
        EXPECT_EQ(outcome.reason, reason) << name;
        EXPECT_LT(outcome.result.size(), 100u) << outcome.result;
        EXPECT_LT(Clock::now() - started, std::chrono::seconds(15)) << name; // its limit: 30 s
    }
    EXPECT_EQ(dialogue({{PAIR, {{asyncLine("Failed to pair: org.bluez.Error.SomethingNew")}}}}).result,
              "Pairing failed (SomethingNew). Put the keyboard in pairing mode and try again");
    EXPECT_EQ(dialogue({{PAIR, {{asyncLine("Failed to pair: org.bluez.Error.AlreadyExists")}}}}).result,
              "paired");
}

TEST(PairingDialogue, AForgottenDeviceIsScannedForAgain)
{
    const std::string gone = MAC + " not available\r\n" + PROMPT;
    auto outcome =
        dialogue({{PAIR, {{"Device " + gone}, {asyncLine("Pairing successful")}}},
                  {"scan on",
                   {{asyncLine("Discovery started"),
                     asyncLine("[\x01\x1b[0;92m\x02NEW\x01\x1b[0m\x02] Device " + MAC + " Keys")}}}},
                 5);
    EXPECT_EQ(outcome.result, "paired");
    EXPECT_EQ(outcome.sent, (std::vector<std::string>{"scan on", "scan off", PAIR}));

    // Not seen again: not found, at the latest by the deadline.
    outcome = dialogue({{PAIR, {{"Device " + gone}}}}, 2);
    EXPECT_EQ(outcome.reason, BluetoothError::Reason::NotFound);
    // Gone again after it was found: not found at once.
    outcome = dialogue({{PAIR, {{"Device " + gone}, {"Device " + gone}}},
                        {"scan on", {{asyncLine("[CHG] Device " + MAC + " RSSI: -60")}}}},
                       5);
    EXPECT_EQ(outcome.reason, BluetoothError::Reason::NotFound);
}

TEST(PairingDialogue, AChannelThatEndsTimesOutWithoutSpinning)
{
    ScriptedChannel channel(ScriptedChannel::Replies{}, 300, /*hangUpAfterPair=*/true);
    const auto start = Clock::now();
    try {
        pairInteractive(channel, MAC, {}, 1);
        FAIL() << "paired";
    } catch (const BluetoothError& e) {
        EXPECT_STREQ(e.what(), "Pairing timed out after 1s");
        EXPECT_EQ(e.reason(), BluetoothError::Reason::TimedOut);
    }
    EXPECT_TRUE(channel.closed());
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(10));
}

// A terminal whose wait runs out of time once pairing has begun.
class ExpiringChannel final : public Terminal {
public:
    void send(std::string_view text) override { m_paired = m_paired || text.rfind("pair ", 0) == 0; }
    std::string recv(std::size_t) override { return {}; }
    bool waitReadable(double) override
    {
        if (m_paired)
            throw DeadlineExceeded();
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
        EXPECT_STREQ(e.what(), "Pairing timed out after 5s");
    }
    EXPECT_TRUE(channel.closed);
}

TEST(PairingDialogue, AFailingCallbackStillCleansUp)
{
    ScriptedChannel channel(ScriptedChannel::Replies{{PAIR, {{passkeyLine("", "123456")}}}});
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
    EXPECT_THROW(pairInteractive(channel, MAC + "\nreboot", {}, 2), std::invalid_argument);
    for (const auto& line : channel.sent)
        EXPECT_EQ(line.find("reboot"), std::string::npos);
    EXPECT_TRUE(channel.closed());
}

} // namespace
} // namespace keyferry
