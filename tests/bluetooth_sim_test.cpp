// The Bluetooth command set and the pairing dialogue against the simulated
// Move: the real bluetoothctl of BlueZ, talking to a simulated bluetoothd.
#include "host/config.h"
#include "keyboard/bluetooth.h"
#include "transport/ssh_client.h"
#include "transport/ssh_errors.h"

#include "support/sim.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <future>
#include <optional>
#include <thread>

namespace keyferry {
namespace {

namespace sim = test::sim;
using test::read_file;
using test::write_file;
using Reason = BluetoothError::Reason;

const std::string KEYS = "AA:BB:CC:11:22:33";
const std::string OTHER = "AA:BB:CC:44:55:66";

class BluetoothOnMove : public testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_SIM();
        sim::reset_bluetooth();
        state("in-range", KEYS + " Keys-To-Go\n" + OTHER + " MX Keys\n");
        state("known", KEYS + " Keys-To-Go\n" + OTHER + " MX Keys\n");
        ssh.connect(sim::host(), sim::password());
        sim::clear_commands();
    }

    static void state(const std::string& name, const std::string& content)
    {
        write_file(sim::path("/sim/state/bluetoothctl/" + name), content);
    }
    static std::string state_of(const std::string& name)
    {
        const auto p = sim::path("/sim/state/bluetoothctl/" + name);
        return std::filesystem::exists(p) ? read_file(p) : std::string();
    }
    static bool paired(const std::string& mac) { return state_of("paired").find(mac) != std::string::npos; }

    struct Result {
        std::string text; // "paired" or the error's message
        std::optional<Reason> reason;
    };

    Result pairing_result(const std::string& scenario, std::vector<PasskeyDisplay>* shown = nullptr,
                          double timeout = 60)
    {
        state("pairing/" + KEYS, scenario);
        try {
            pair_interactive(
                ssh, KEYS,
                [&](const PasskeyDisplay& d) {
                    if (shown)
                        shown->push_back(d);
                },
                timeout);
            return {"paired", std::nullopt};
        } catch (const BluetoothError& e) {
            return {e.what(), e.reason()};
        } catch (const std::exception& e) {
            return {e.what(), std::nullopt};
        }
    }

    test::TempHome home;
    SSHClient ssh{config::KNOWN_HOSTS_FILE()};
};

TEST_F(BluetoothOnMove, ScanningListsKeyboardsFirstAndEachDeviceAsItIs)
{
    state("in-range", "AA:00:00:00:00:01 Phone\n"
                      "AA:00:00:00:00:02\n"
                      "AA:00:00:00:00:03 Evil\\nDevice AA:00:00:00:00:09 Ghost keyboard\n" +
                          KEYS + " Keys-To-Go\n");
    state("known", "");
    state("icon/" + KEYS, "input-keyboard");
    const auto devices = scan_devices(ssh, 1);
    EXPECT_EQ(devices, (std::vector<ScannedDevice>{{KEYS, "Keys-To-Go", true, true},
                                                   {"AA:00:00:00:00:01", "Phone", true, false},
                                                   {"AA:00:00:00:00:02", "AA:00:00:00:00:02", false, false},
                                                   {"AA:00:00:00:00:03", "Evil", true, false}}));
    const auto commands = sim::commands();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0], "bluetoothctl --timeout 1 scan on");
    EXPECT_EQ(commands[1], "bluetoothctl devices");
    // Every listed device is asked about, in one command.
    for (const char* mac :
         {"AA:00:00:00:00:01", "AA:00:00:00:00:02", "AA:00:00:00:00:03", "AA:00:00:00:00:09"})
        EXPECT_NE(commands[2].find(std::string("bluetoothctl info ") + mac + ";"), std::string::npos) << mac;
}

TEST_F(BluetoothOnMove, ScanningWithBluetoothOffSaysSo)
{
    state("powered", "no");
    try {
        scan_devices(ssh, 1);
        FAIL() << "no error";
    } catch (const BluetoothError& e) {
        EXPECT_EQ(e.reason(), Reason::BluetoothOff);
    }
}

TEST_F(BluetoothOnMove, AScanThatOutlivesItsLimitStillGivesWhatItFound)
{
    // A hung system bus: bluetoothctl waits, and the scan command runs past its limit.
    sim::freeze_bus(true);
    auto thaw = std::async(std::launch::async, [] {
        std::this_thread::sleep_for(std::chrono::seconds(8));
        sim::freeze_bus(false);
    });
    const auto devices = scan_devices(ssh, 1);
    thaw.get();
    EXPECT_EQ(devices.size(), 2u);
}

TEST_F(BluetoothOnMove, EveryAgentQuestionIsShownOrAnswered)
{
    std::vector<PasskeyDisplay> shown;
    EXPECT_EQ(pairing_result("silent", &shown).text, "paired");
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(paired(KEYS));
    EXPECT_EQ(pairing_result("already-paired").text, "paired");

    std::vector<PasskeyDisplay> typed;
    for (int n = 0; n <= 6; ++n)
        typed.push_back({"482915", n});
    const std::pair<std::string, std::vector<PasskeyDisplay>> cases[] = {
        {"display-passkey 482915", typed},    {"confirm-passkey 112233", {{"112233", -1}}},
        {"display-pin 0815", {{"0815", -1}}}, {"request-pin", {{"3857", -1}}},
        {"request-authorization", {}},        {"authorize-service", {}},
    };
    for (const auto& [scenario, digits] : cases) {
        state("paired", "");
        shown.clear();
        EXPECT_EQ(pairing_result(scenario, &shown).text, "paired") << scenario;
        EXPECT_EQ(shown, digits) << scenario;
        EXPECT_TRUE(paired(KEYS)) << scenario;
    }
    EXPECT_EQ(state_of("last-pin"), "3857");

    // A passkey to enter on both sides: made up, sent and shown.
    state("paired", "");
    shown.clear();
    EXPECT_EQ(pairing_result("request-passkey", &shown).text, "paired");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(state_of("last-passkey"), shown[0].digits);

    // Every dialogue left bluetoothctl: bluetoothd saw each agent go.
    const auto calls = sim::bluetoothd_calls();
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const auto& c) { return c.rfind("Agent gone", 0) == 0; }),
              std::count_if(calls.begin(), calls.end(),
                            [](const auto& c) { return c.rfind("RegisterAgent", 0) == 0; }));
}

TEST_F(BluetoothOnMove, EachFailureEndsThePairingAtOnceWithItsReason)
{
    state("auth-timeout", "1");
    const std::pair<std::string, Reason> cases[] = {
        {"fail ConnectionAttemptFailed", Reason::NoAnswer},
        {"fail AuthenticationFailed", Reason::CodeRefused},
        {"fail AuthenticationCanceled", Reason::Canceled},
        {"fail AuthenticationRejected", Reason::Rejected},
        {"fail InProgress", Reason::Busy},
        {"display-passkey 111111 untyped", Reason::NotTypedInTime},
    };
    for (const auto& [scenario, reason] : cases) {
        const auto started = std::chrono::steady_clock::now();
        const auto result = pairing_result(scenario);
        EXPECT_EQ(result.reason, reason) << scenario << ": " << result.text;
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10)) << scenario;
    }
    EXPECT_FALSE(paired(KEYS));

    state("in-range", ""); // not in pairing mode, or out of reach
    EXPECT_EQ(
        pairing_result("silent").text,
        "The keyboard did not answer. Put it in pairing mode, bring it close to the Move and try again");
    state("powered", "no");
    EXPECT_EQ(pairing_result("silent").reason, Reason::BluetoothOff);
}

TEST_F(BluetoothOnMove, AKeyboardThatExpiredSinceTheScanIsFoundAgain)
{
    state("known", "");
    state("temporary-timeout", "1");
    ASSERT_EQ(scan_devices(ssh, 1).size(), 2u);
    ASSERT_TRUE(sim::bluetoothd_was_asked("Expired " + KEYS, 10));
    state("temporary-timeout", "30");

    std::vector<PasskeyDisplay> shown;
    EXPECT_EQ(pairing_result("display-passkey 246810", &shown).text, "paired");
    EXPECT_EQ(shown.back(), (PasskeyDisplay{"246810", 6}));
    EXPECT_TRUE(paired(KEYS));
}

TEST_F(BluetoothOnMove, AnotherDeviceNamedLikeAnOutcomeChangesNothing)
{
    // Its record expires while the keyboard pairs: "[DEL] Device ... Pairing successful".
    state("known", OTHER + " Pairing successful\n" + KEYS + " Keys-To-Go\n");
    state("temporary-timeout", "3");
    const auto result = pairing_result("never", nullptr, 6);
    EXPECT_TRUE(sim::bluetoothd_was_asked("Expired " + OTHER, 0));
    EXPECT_EQ(result.reason, Reason::TimedOut);
}

TEST_F(BluetoothOnMove, AKeyboardThatNeverAnswersOrAShellThatEndsTimesOut)
{
    EXPECT_EQ(pairing_result("never", nullptr, 3).text, "Pairing timed out after 3s");
    EXPECT_EQ(pairing_result("hangup", nullptr, 3).text, "Pairing timed out after 3s");
    // The session is still usable.
    EXPECT_EQ(ssh.exec("echo ok").out, "ok\n");
}

TEST_F(BluetoothOnMove, CommandsRunBesideAPairingThatWaits)
{
    auto pairing = std::async(std::launch::async, [&] { return pairing_result("never", nullptr, 8).text; });
    ASSERT_TRUE(sim::bluetoothd_was_asked("Pair " + KEYS, 20));
    EXPECT_EQ(ssh.exec("true", 3).exit_code, 0);
    EXPECT_FALSE(get_connection_status(ssh, KEYS));
    EXPECT_EQ(pairing.get(), "Pairing timed out after 8s");
}

TEST_F(BluetoothOnMove, CuttingTheLinkMidPairingEndsItWithTheLinksError)
{
    auto pairing = std::async(std::launch::async, [&] { return pairing_result("never", nullptr, 30).text; });
    ASSERT_TRUE(sim::bluetoothd_was_asked("Pair " + KEYS, 20));
    sim::cut_sessions();
    const std::string result = pairing.get();
    EXPECT_EQ(result.rfind("The connection to the Move was lost.", 0), 0u) << result;
}

TEST_F(BluetoothOnMove, PairAndConnectRemovesTheOldKeyboardFirst)
{
    state("paired", OTHER + " MX Keys\n");
    pair_and_connect(ssh, KEYS, OTHER);
    EXPECT_FALSE(paired(OTHER));
    EXPECT_TRUE(paired(KEYS));
    EXPECT_NE(state_of("trusted").find(KEYS), std::string::npos);
    EXPECT_TRUE(get_connection_status(ssh, KEYS));
    const auto cmds = sim::commands();
    EXPECT_EQ(cmds.front(), "bluetoothctl remove " + OTHER);

    // The same keyboard in another letter case removes nothing; bluetoothd
    // refuses to connect it again ("AlreadyConnected"), which is no failure.
    sim::clear_commands();
    state("paired", "");
    pair_and_connect(ssh, KEYS, std::string("aa:bb:cc:11:22:33"));
    for (const auto& c : sim::commands())
        EXPECT_EQ(c.find("remove"), std::string::npos);
}

TEST_F(BluetoothOnMove, APairedKeyboardThatDoesNotStayConnectedIsReported)
{
    state("connect-not-kept/" + KEYS, "");
    try {
        pair_and_connect(ssh, KEYS);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Pairing succeeded but device is not connected");
    }
    EXPECT_TRUE(paired(KEYS));
}

TEST_F(BluetoothOnMove, SingleCommandsAndTheirFailures)
{
    EXPECT_THROW(trust(ssh, "AA:BB:CC:00:00:00"), std::runtime_error);
    try {
        connect(ssh, KEYS); // known but not paired
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Connect failed: ", 0), 0u);
    }
    EXPECT_NO_THROW(remove(ssh, "AA:BB:CC:00:00:00")); // the result is not looked at
    state("paired", KEYS + " Keys-To-Go\n");
    EXPECT_NO_THROW(pair(ssh, KEYS)); // already exists counts as paired
    EXPECT_THROW(pair(ssh, "AA:BB:CC:00:00:00"), std::runtime_error);
    EXPECT_THROW(connect(ssh, "AA:BB:CC:11:22:33; reboot"), std::invalid_argument);
}

} // namespace
} // namespace keyferry
