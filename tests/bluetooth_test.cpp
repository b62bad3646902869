// The Bluetooth command set's parsing and the pairing dialogue's rules, on
// scripted terminal output.
#include "bluetooth.h"
#include "ssh_connection.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <thread>

namespace keyferry {
namespace {

using Clock = std::chrono::steady_clock;

TEST(DeviceListing, KeepsMatchingLinesInOrder)
{
    const std::string listing = "\n  Device AA:BB:CC:DD:EE:01 Keys-To-Go  \n"
                                "Controller 00:1A:7D:DA:71:13 reMarkable\n"
                                "Device aa:bb:cc:dd:ee:02 MX Keys Mini\n"
                                "Device AA:BB:CC:DD:EE:03\n"
                                "Device AA:BB:CC:DD:EE:0 Short\n"
                                "[NEW] Device AA:BB:CC:DD:EE:04 Prefixed\n"
                                "Device\tAA:BB:CC:DD:EE:05\tTabbed   name\n";
    EXPECT_EQ(parse_device_lines(listing),
              (std::vector<ScannedDevice>{{"AA:BB:CC:DD:EE:01", "Keys-To-Go"},
                                          {"aa:bb:cc:dd:ee:02", "MX Keys Mini"},
                                          {"AA:BB:CC:DD:EE:05", "Tabbed   name"}}));
    EXPECT_TRUE(parse_device_lines("").empty());
}

TEST(MacAddresses, OnlyTheAddressFormPasses)
{
    EXPECT_TRUE(is_valid_mac("AA:bb:CC:11:22:33"));
    for (const char* bad :
         {"", "AA:BB:CC:11:22:3", "AA:BB:CC:11:22:334", "AA-BB-CC-11-22-33", "GG:BB:CC:11:22:33",
          "AA:BB:CC:11:22:33\n", "AA:BB:CC:11:22:33; reboot", "::::::::::::::::"})
        EXPECT_FALSE(is_valid_mac(bad)) << bad;
    EXPECT_EQ(command_safe_mac("aa:BB:cc:11:22:33"), "aa:BB:cc:11:22:33");
    for (const char* unsafe : {"AA:BB:CC:11:22;33", "$(reboot)AA:BB:CC:1", "AA:BB:CC:11:22:33 ", ""})
        EXPECT_THROW(command_safe_mac(unsafe), std::invalid_argument) << unsafe;
}

TEST(AnsiEscapes, AreRemovedAndOtherControlsKept)
{
    EXPECT_EQ(_strip_ansi("\x1b[0;91m[agent]\x1b[0m Passkey: \x1b[1;92m12\x1b[0m3456\r"),
              "[agent] Passkey: 123456\r");
}

// A terminal that answers what it is sent with scripted bursts of output.
class ScriptedChannel final : public TerminalChannel {
public:
    // What arrives after the greeting and after each line sent; a burst of
    // the last list may be split into several, arriving 0.3 s apart.
    ScriptedChannel(std::vector<std::string> after_pair, bool hang_up_after = false)
        : after_pair_(std::move(after_pair))
        , hang_up_after_(hang_up_after)
    {
        queue("[bluetooth]# ");
    }

    void send(std::string_view text) override
    {
        if (closed_)
            throw std::runtime_error("closed");
        sent.emplace_back(text);
        if (text.rfind("pair ", 0) == 0) {
            for (std::size_t i = 0; i < after_pair_.size(); ++i)
                queue(after_pair_[i], std::chrono::milliseconds(300 * static_cast<int>(i + 1)));
            ended_after_pair_ = hang_up_after_;
        } else if (text == "bluetoothctl\n" || text == "agent on\n" || text == "default-agent\n") {
            queue("Agent registered\n[bluetooth]# ");
        }
    }

    std::string recv(std::size_t max_bytes) override
    {
        if (bursts_.empty() || bursts_.front().at > Clock::now())
            return {};
        std::string chunk = bursts_.front().text.substr(0, max_bytes);
        bursts_.front().text.erase(0, chunk.size());
        if (bursts_.front().text.empty())
            bursts_.pop_front();
        return chunk;
    }

    bool wait_readable(double seconds) override
    {
        if (ended_after_pair_ && bursts_.empty())
            return true; // recv() then says the channel has ended
        const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(seconds));
        while (Clock::now() < until) {
            if (!bursts_.empty() && bursts_.front().at <= Clock::now())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return !bursts_.empty() && bursts_.front().at <= Clock::now();
    }

    void close() override { closed_ = true; }

    std::vector<std::string> sent;
    bool closed() const { return closed_; }

private:
    struct Burst {
        std::string text;
        Clock::time_point at;
    };
    void queue(const std::string& text, Clock::duration delay = {})
    {
        bursts_.push_back({text, Clock::now() + delay});
    }

    std::deque<Burst> bursts_;
    std::vector<std::string> after_pair_;
    bool hang_up_after_ = false;
    bool ended_after_pair_ = false;
    bool closed_ = false;
};

struct RuleCase {
    const char* name;
    std::vector<std::string> windows; // what bluetoothctl prints after "pair", one window each
    std::string result;               // "paired" or the error message
    std::vector<std::string> shown;   // what the callback received
    std::vector<std::string> answers; // lines sent after "pair ..."
    bool with_callback = true;
};

class PairingRules : public testing::TestWithParam<RuleCase> {};

TEST_P(PairingRules, DecideOnEachWindow)
{
    const auto& c = GetParam();
    ScriptedChannel channel(c.windows);
    std::vector<std::string> shown;
    const PasskeyCallback callback = [&](const std::string& digits) { shown.push_back(digits); };
    std::string result;
    try {
        result =
            pair_interactive(channel, "AA:BB:CC:11:22:33", c.with_callback ? callback : PasskeyCallback(), 2)
                ? "paired"
                : "false";
    } catch (const std::exception& e) {
        result = e.what();
    }
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(shown, c.shown);

    // The dialogue: set-up, the pair request, the answers, and "quit" on every path.
    ASSERT_GE(channel.sent.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(channel.sent.begin(), channel.sent.begin() + 4),
              (std::vector<std::string>{"bluetoothctl\n", "agent on\n", "default-agent\n",
                                        "pair AA:BB:CC:11:22:33\n"}));
    std::vector<std::string> answers(channel.sent.begin() + 4, channel.sent.end() - 1);
    for (auto& a : answers)
        a.pop_back();
    EXPECT_EQ(answers, c.answers);
    EXPECT_EQ(channel.sent.back(), "quit\n");
    EXPECT_TRUE(channel.closed());
}

const std::string TIMED_OUT = "Pairing timed out after 2s";
const std::string AGENT = "\x1b[0;91m[agent]\x1b[0m ";

INSTANTIATE_TEST_SUITE_P(
    Windows, PairingRules,
    testing::Values(
        RuleCase{"SilentSuccess",
                 {"Attempting to pair\n", "[CHG] Device Paired: yes\nPairing successful\n"},
                 "paired",
                 {},
                 {}},
        RuleCase{
            "AlreadyExistsSqueezed", {"Failed to pair: org.bluez.Error.Already Exists\n"}, "paired", {}, {}},
        RuleCase{
            "ConfirmPasskey",
            {"Request confirmation\n" + AGENT + "Confirm passkey 123456 (yes/no): ", "Pairing successful"},
            "paired",
            {"123456"},
            {"yes"}},
        RuleCase{"ConfirmTwiceShowsOnceAnswersTwice",
                 {AGENT + "Confirm passkey 123456 (yes/no): ", AGENT + "Confirm passkey 123456 (yes/no): ",
                  "Pairing successful"},
                 "paired",
                 {"123456"},
                 {"yes", "yes"}},
        RuleCase{
            "DisplayedPinCode", {AGENT + "PIN code: 0815", "Pairing successful"}, "paired", {"0815"}, {}},
        RuleCase{"DisplayedPasskeyRedrawn",
                 {AGENT + "Passkey: 987654", "\r" + AGENT + "Passkey: \x1b[1;92m98\x1b[0m7654",
                  "Pairing successful"},
                 "paired",
                 {"987654"},
                 {}},
        RuleCase{"EnterPinCodeGetsTheFallbackPin",
                 {"Request PIN code\n" + AGENT + "Enter PIN code: ", "Pairing successful"},
                 "paired",
                 {"3857"},
                 {"3857"}},
        RuleCase{"PinCodeDigitsInThePromptWin",
                 {"Enter PIN code: 4321", "Pairing successful"},
                 "paired",
                 {"4321"},
                 {}},
        RuleCase{
            "NoCallbackStillAnswers",
            {AGENT + "Confirm passkey 123456 (yes/no): ", AGENT + "Enter PIN code: ", "Pairing successful"},
            "paired",
            {},
            {"yes", "3857"},
            false},
        RuleCase{"PromptAndSuccessInOneWindowIsDecidedByThePrompt",
                 {AGENT + "Passkey: 111111\nPairing successful\n"},
                 TIMED_OUT,
                 {"111111"},
                 {}},
        RuleCase{"SplitMarkerIsNotSeen", {"Pairing succ", "essful\n"}, TIMED_OUT, {}, {}},
        RuleCase{"SuccessBeatsAFailureInTheSameWindow",
                 {"Failed to pair: org.bluez.Error.AuthenticationFailed\nPairing successful\n"},
                 "paired",
                 {},
                 {}},
        RuleCase{"PasskeyRequestWithoutANumberGetsNoAnswer",
                 {AGENT + "Enter passkey (number in 0-999999): "},
                 TIMED_OUT,
                 {},
                 {}},
        RuleCase{
            "AuthenticationFailed",
            {"Failed to pair: org.bluez.Error.AuthenticationFailed\n"},
            "Authentication failed \u2014 keyboard may require a PIN that couldn't be entered automatically",
            {},
            {}},
        RuleCase{"Canceled",
                 {"Failed to pair: org.bluez.Error.AuthenticationCanceled\n"},
                 "Pairing was canceled",
                 {},
                 {}},
        RuleCase{"Rejected",
                 {"Failed to pair: org.bluez.Error.AuthenticationRejected\n"},
                 "Pairing was rejected by the keyboard",
                 {},
                 {}},
        RuleCase{"Refused",
                 {"Failed to connect: org.bluez.Error.ConnectionRefused\n"},
                 "Connection refused by the keyboard",
                 {},
                 {}},
        RuleCase{"NothingRecognisable", {"Attempting to pair with AA:BB:CC:11:22:33\n"}, TIMED_OUT, {}, {}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(PairingDialogue, AChannelThatEndsTimesOutWithoutSpinning)
{
    ScriptedChannel channel({}, /*hang_up_after=*/true);
    const auto start = Clock::now();
    try {
        pair_interactive(channel, "AA:BB:CC:11:22:33", {}, 1);
        FAIL() << "paired";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Pairing timed out after 1s");
    }
    EXPECT_TRUE(channel.closed());
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(10));
}

// A terminal whose wait runs out of time once pairing has begun.
class ExpiringChannel final : public TerminalChannel {
public:
    void send(std::string_view text) override { paired_ = paired_ || text.rfind("pair ", 0) == 0; }
    std::string recv(std::size_t) override { return {}; }
    bool wait_readable(double) override
    {
        if (paired_)
            throw DeadlineExceeded();
        return false;
    }
    void close() override { closed = true; }
    bool closed = false;

private:
    bool paired_ = false;
};

TEST(PairingDialogue, ADeadlineBetweenTwoChecksIsTheTimeOut)
{
    ExpiringChannel channel;
    try {
        pair_interactive(channel, "AA:BB:CC:11:22:33", {}, 5);
        FAIL() << "paired";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Pairing timed out after 5s");
    }
    EXPECT_TRUE(channel.closed);
}

TEST(PairingDialogue, AFailingCallbackStillCleansUp)
{
    ScriptedChannel channel({AGENT + "Passkey: 123456"});
    EXPECT_THROW(pair_interactive(
                     channel, "AA:BB:CC:11:22:33",
                     [](const std::string&) { throw std::runtime_error("dialog failed"); }, 5),
                 std::runtime_error);
    EXPECT_EQ(channel.sent.back(), "quit\n");
    EXPECT_TRUE(channel.closed());
}

TEST(PairingDialogue, AnAddressThatIsNoneNeverReachesTheTerminal)
{
    ScriptedChannel channel({"Pairing successful"});
    EXPECT_THROW(pair_interactive(channel, "AA:BB:CC:11:22:33\nreboot", {}, 2), std::invalid_argument);
    for (const auto& line : channel.sent)
        EXPECT_EQ(line.find("reboot"), std::string::npos);
    EXPECT_TRUE(channel.closed());
}

} // namespace
} // namespace keyferry
