// The Bluetooth command set and the pairing dialogue against the simulated
// Move's bluetoothctl.
#include "bluetooth.h"
#include "ssh_client.h"
#include "ssh_errors.h"

#include "support/sim.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace keyferry {
namespace {

namespace sim = test::sim;
using test::read_file;
using test::write_file;

const std::string KEYS = "AA:BB:CC:11:22:33";
const std::string OTHER = "AA:BB:CC:44:55:66";

class BluetoothOnMove : public testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_SIM();
        std::filesystem::remove_all(sim::path("/sim/state/bluetoothctl"));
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

    std::string pairing_result(const std::string& scenario, std::vector<std::string>* shown = nullptr,
                               double timeout = 60)
    {
        state("pairing/" + KEYS, scenario);
        try {
            pair_interactive(
                ssh, KEYS,
                [&](const std::string& d) {
                    if (shown)
                        shown->push_back(d);
                },
                timeout);
            return "paired";
        } catch (const std::exception& e) {
            return e.what();
        }
    }

    test::TempHome home;
    SSHClient ssh;
};

TEST_F(BluetoothOnMove, ScanningFindsTheDevicesInRange)
{
    const auto devices = scan_devices(ssh, 1);
    EXPECT_EQ(devices, (std::vector<ScannedDevice>{{KEYS, "Keys-To-Go"}, {OTHER, "MX Keys"}}));
    EXPECT_EQ(sim::commands(),
              (std::vector<std::string>{"bluetoothctl --timeout 1 scan on", "bluetoothctl devices"}));

    // A scan that does not end within its limit still gives what it found.
    state("scan-hangs", "");
    state("known", "");
    EXPECT_EQ(scan_devices(ssh, 1).size(), 2u);
}

TEST_F(BluetoothOnMove, EveryPairingScenarioEndsAsItShould)
{
    std::vector<std::string> shown;
    EXPECT_EQ(pairing_result("silent", &shown), "paired");
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(paired(KEYS));
    EXPECT_EQ(pairing_result("already-paired"), "paired");

    const std::pair<std::string, std::string> shown_cases[] = {
        {"display-passkey 482915", "482915"},
        {"confirm-passkey 112233", "112233"},
        {"display-pin 0815", "0815"},
        {"request-pin", "3857"},
    };
    for (const auto& [scenario, digits] : shown_cases) {
        state("paired", "");
        shown.clear();
        EXPECT_EQ(pairing_result(scenario, &shown), "paired") << scenario;
        EXPECT_EQ(shown, std::vector<std::string>{digits}) << scenario;
        EXPECT_TRUE(paired(KEYS)) << scenario;
    }
    EXPECT_EQ(state_of("last-pin"), "3857");

    state("paired", "");
    EXPECT_EQ(
        pairing_result("fail AuthenticationFailed"),
        "Authentication failed \u2014 keyboard may require a PIN that couldn't be entered automatically");
    EXPECT_EQ(pairing_result("fail AuthenticationCanceled"), "Pairing was canceled");
    EXPECT_EQ(pairing_result("fail AuthenticationRejected"), "Pairing was rejected by the keyboard");
    EXPECT_FALSE(paired(KEYS));

    // Every dialogue left bluetoothctl with "quit".
    const std::string log = read_file(sim::path("/sim/log/bluetoothctl.log"));
    EXPECT_NE(log.find("interactive: quit"), std::string::npos);
}

TEST_F(BluetoothOnMove, AKeyboardThatNeverAnswersOrAShellThatEndsTimesOut)
{
    EXPECT_EQ(pairing_result("never", nullptr, 3), "Pairing timed out after 3s");
    EXPECT_EQ(pairing_result("hangup", nullptr, 3), "Pairing timed out after 3s");
    // The session is still usable.
    EXPECT_EQ(ssh.exec("echo ok").out, "ok\n");
}

TEST_F(BluetoothOnMove, CommandsRunBesideAPairingThatWaits)
{
    state("pairing/" + KEYS, "never");
    auto pairing = std::async(std::launch::async, [&] { return pairing_result("never", nullptr, 8); });
    while (read_file(sim::path("/sim/log/bluetoothctl.log")).find("interactive: pair") == std::string::npos)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(ssh.exec("true", 3).exit_code, 0);
    EXPECT_FALSE(get_connection_status(ssh, KEYS));
    EXPECT_EQ(pairing.get(), "Pairing timed out after 8s");
}

TEST_F(BluetoothOnMove, CuttingTheLinkMidPairingEndsItWithTheLinksError)
{
    state("pairing/" + KEYS, "never");
    auto pairing = std::async(std::launch::async, [&] { return pairing_result("never", nullptr, 30); });
    while (read_file(sim::path("/sim/log/bluetoothctl.log")).find("interactive: pair") == std::string::npos)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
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

    // The same keyboard in another letter case removes nothing.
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
