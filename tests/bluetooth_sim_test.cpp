// The Bluetooth command set and the pairing dialogue against the simulated
// Move: the real bluetoothctl of BlueZ, talking to a simulated bluetoothd.
#include "host/config.h"
#include "keyboard/bluetooth.h"
#include "transport/ssh_client.h"
#include "transport/ssh_errors.h"

#include "support/sim.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <optional>
#include <thread>

namespace keyferry {
namespace {

namespace sim = test::sim;
using test::readFile;
using test::writeFile;

// The keyboard under test: pairingResult() pairs this address in each scenario. OTHER is the
// second device, used as the previously saved keyboard or as a bystander.
const std::string KEYS = "AA:BB:CC:11:22:33";
const std::string OTHER = "AA:BB:CC:44:55:66";

// Each test steers the simulation by writing small state files before it calls the Bluetooth
// functions, then judges the outcome from three sides: the return value or exception, the state
// files read back, and the logs of shell commands and bluetoothd calls.
class BluetoothOnMove : public testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_SIM();
        sim::resetBluetooth();
        state("in-range", KEYS + " Keys-To-Go\n" + OTHER + " MX Keys\n");
        state("known", KEYS + " Keys-To-Go\n" + OTHER + " MX Keys\n");
        m_ssh.connect(sim::host(), sim::password());
        // Comes last so that the command log starts with the test's own calls; the scanning test
        // counts the entries and reads them by index.
        sim::clearCommands();
    }

    static void state(const std::string& name, const std::string& content)
    {
        writeFile(sim::path("/sim/state/bluetoothctl/" + name), content);
    }
    // A state file that does not exist reads as empty text, so paired() answers false for it
    // instead of failing on the read.
    static std::string stateOf(const std::string& name)
    {
        const auto p = sim::path("/sim/state/bluetoothctl/" + name);
        return std::filesystem::exists(p) ? readFile(p) : std::string();
    }
    static bool paired(const std::string& mac) { return stateOf("paired").find(mac) != std::string::npos; }

    // The reason is set only for a BluetoothError. It is empty after a success and also after any
    // other exception, so only the text tells those two apart.
    struct Result {
        std::string text; // "paired" or the error's code and arguments
        std::optional<FailureCode> reason;
    };

    // Turns every outcome derived from std::exception into a value, so scenarios can run in a loop
    // or on another thread and be compared afterwards. It pairs KEYS in every case; the scenario
    // is stored under that address before the dialogue starts.
    Result pairingResult(const std::string& scenario, std::vector<PasskeyDisplay>* shown = nullptr,
                         double timeout = 60)
    {
        state("pairing/" + KEYS, scenario);
        try {
            pairInteractive(
                m_ssh, KEYS,
                [&](const PasskeyDisplay& d) {
                    if (shown)
                        shown->push_back(d);
                },
                timeout);
            // Says only that pairInteractive() returned without throwing. Tests that care whether
            // bluetoothd holds the pairing check paired() as well.
            return {"paired", std::nullopt};
        } catch (const BluetoothError& e) {
            // This handler must stand before the general one, which would otherwise take the error
            // and lose its code.
            return {e.what(), e.code()};
        } catch (const std::exception& e) {
            return {e.what(), std::nullopt};
        }
    }

    // Must be declared before m_ssh: members are built in this order, and the initialiser of m_ssh
    // already asks for the known hosts file. Destruction runs in reverse, so the session goes
    // first.
    test::TempHome m_home;
    SSHClient m_ssh{config::knownHostsFile()};
};

TEST_F(BluetoothOnMove, ScanningListsKeyboardsFirstAndEachDeviceAsItIs)
{
    // The second device has no name. The third holds a backslash and an n inside its name, which
    // makes the listing seem to contain a further device ending in 09: that address is asked about
    // below, yet it must not appear in the result.
    state("in-range", "AA:00:00:00:00:01 Phone\n"
                      "AA:00:00:00:00:02\n"
                      "AA:00:00:00:00:03 Evil\\nDevice AA:00:00:00:00:09 Ghost keyboard\n" +
                          KEYS + " Keys-To-Go\n");
    state("known", "");
    state("icon/" + KEYS, "input-keyboard");
    state("class/AA:00:00:00:00:01", "0x5a020c"); // a phone, which bluetoothd gives the icon "phone"
    // The 1 becomes "--timeout 1" in the first command. In the expected list, the nameless device
    // carries its own address as its name, with the flag after it false.
    const auto devices = scanDevices(m_ssh, 1);
    using enum DeviceKind;
    // Keyboards, then what says nothing of its kind (a Low Energy keyboard
    // may), then other kinds; each group in the listing's order.
    EXPECT_EQ(devices,
              (std::vector<ScannedDevice>{{KEYS, "Keys-To-Go", true, true, Keyboard},
                                          {"AA:00:00:00:00:02", "AA:00:00:00:00:02", false, false, Unknown},
                                          {"AA:00:00:00:00:03", "Evil", true, false, Unknown},
                                          {"AA:00:00:00:00:01", "Phone", true, false, Phone}}));
    const auto commands = sim::commands();
    // Stops the test here if the count differs, since the lines below index up to commands[2].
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
        scanDevices(m_ssh, 1);
        // Reached only if the scan returns normally. An exception of another type leaves the
        // handler below and fails the test too.
        FAIL() << "no error";
    } catch (const BluetoothError& e) {
        EXPECT_EQ(e.code(), FailureCode::BluetoothOff);
    }
}

TEST_F(BluetoothOnMove, AScanThatOutlivesItsLimitStillGivesWhatItFound)
{
    // A hung system bus: bluetoothctl waits, and the scan command runs past its limit.
    sim::freezeBus(true);
    // The thaw needs its own thread because scanDevices() blocks this one. Eight seconds is well
    // past the one second the scan asks for.
    auto thaw = std::async(std::launch::async, [] {
        std::this_thread::sleep_for(std::chrono::seconds(8));
        sim::freezeBus(false);
    });
    const auto devices = scanDevices(m_ssh, 1);
    // Waits until the bus runs again, so the freeze cannot reach into the next test.
    thaw.get();
    // The two devices that SetUp() put in range, KEYS and OTHER.
    EXPECT_EQ(devices.size(), 2u);
}

TEST_F(BluetoothOnMove, EveryAgentQuestionIsShownOrAnswered)
{
    std::vector<PasskeyDisplay> shown;
    EXPECT_EQ(pairingResult("silent", &shown).text, "paired");
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(paired(KEYS));
    // KEYS is still paired from the scenario before, and pairing it once more counts as success.
    EXPECT_EQ(pairingResult("already-paired").text, "paired");

    // One display for each stage of typing: the six digits with 0 typed, then 1, up to 6, so seven
    // in all. In the table below, -1 stands where no typing count is reported.
    std::vector<PasskeyDisplay> typed;
    for (int n = 0; n <= 6; ++n)
        typed.push_back({"482915", n});
    const std::pair<std::string, std::vector<PasskeyDisplay>> cases[] = {
        {"display-passkey 482915", typed},    {"confirm-passkey 112233", {{"112233", -1}}},
        {"display-pin 0815", {{"0815", -1}}}, {"request-pin", {{"3857", -1}}},
        {"request-authorization", {}},        {"authorize-service", {}},
    };
    for (const auto& [scenario, digits] : cases) {
        // Without this reset the paired() check below would pass on the pairing left by the
        // previous scenario.
        state("paired", "");
        shown.clear();
        EXPECT_EQ(pairingResult(scenario, &shown).text, "paired") << scenario;
        EXPECT_EQ(shown, digits) << scenario;
        EXPECT_TRUE(paired(KEYS)) << scenario;
    }
    // Left by the request-pin scenario: the PIN sent to the keyboard's side is the same one that
    // was shown.
    EXPECT_EQ(stateOf("last-pin"), "3857");

    // A passkey to enter on both sides: made up, sent and shown.
    state("paired", "");
    shown.clear();
    // The passkey differs from run to run, so the test compares what was shown with what
    // bluetoothd received instead of with a fixed number.
    EXPECT_EQ(pairingResult("request-passkey", &shown).text, "paired");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(stateOf("last-passkey"), shown[0].digits);

    // Every dialogue left bluetoothctl: bluetoothd saw each agent go.
    const auto calls = sim::bluetoothdCalls();
    // rfind(text, 0) == 0 is a prefix test. Equal counts mean that no registered agent is left
    // over.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const auto& c) { return c.rfind("Agent gone", 0) == 0; }),
              std::count_if(calls.begin(), calls.end(),
                            [](const auto& c) { return c.rfind("RegisterAgent", 0) == 0; }));
}

TEST_F(BluetoothOnMove, EachFailureEndsThePairingAtOnceWithItsReason)
{
    state("auth-timeout", "1");
    // The keyboard found by the scan stays known for the whole test, however
    // slow the machine: its expiry has a test of its own.
    state("temporary-timeout", "3600");
    const std::pair<std::string, FailureCode> cases[] = {
        {"fail ConnectionAttemptFailed", FailureCode::KeyboardNoAnswer},
        {"fail AuthenticationFailed", FailureCode::CodeRefused},
        {"fail AuthenticationCanceled", FailureCode::PairingCanceled},
        {"fail AuthenticationRejected", FailureCode::PairingRejected},
        {"fail InProgress", FailureCode::BluetoothBusy},
        {"display-passkey 111111 untyped", FailureCode::PasskeyNotTyped},
    };
    // "At once": long before the pairing's own time limit, however slow the machine.
    constexpr double limit = 300;
    for (const auto& [scenario, reason] : cases) {
        const auto started = std::chrono::steady_clock::now();
        const auto result = pairingResult(scenario, nullptr, limit);
        EXPECT_EQ(result.reason, reason) << scenario << ": " << result.text;
        // With a limit of 300 seconds, each failure must arrive in under 150. A dialogue that
        // missed the error and ran into its time limit would fail here.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::duration<double>(limit / 2))
            << scenario;
    }
    EXPECT_FALSE(paired(KEYS));

    state("in-range", ""); // not in pairing mode, or out of reach
    // The same "silent" scenario pairs when the keyboard is in range, so the changed outcome comes
    // from the empty range alone.
    EXPECT_EQ(pairingResult("silent").text, "KeyboardNoAnswer");
    state("powered", "no");
    // Nothing is in range at this point either: Bluetooth being off takes precedence over the
    // keyboard not answering.
    EXPECT_EQ(pairingResult("silent").reason, FailureCode::BluetoothOff);
}

TEST_F(BluetoothOnMove, AKeyboardThatExpiredSinceTheScanIsFoundAgain)
{
    // With nothing known beforehand, both devices exist only as temporary finds of the scan, and
    // those expire.
    state("known", "");
    state("temporary-timeout", "1");
    ASSERT_EQ(scanDevices(m_ssh, 1).size(), 2u);
    // The pairing may start only after the record is gone; otherwise it would find the keyboard
    // still known and the test would prove nothing.
    ASSERT_TRUE(sim::bluetoothdWasAsked("Expired " + KEYS, 10));
    // Long enough that the keyboard, once found again, does not expire a second time during the
    // pairing.
    state("temporary-timeout", "30");

    std::vector<PasskeyDisplay> shown;
    EXPECT_EQ(pairingResult("display-passkey 246810", &shown).text, "paired");
    EXPECT_EQ(shown.back(), (PasskeyDisplay{"246810", 6}));
    EXPECT_TRUE(paired(KEYS));
}

TEST_F(BluetoothOnMove, AnotherDeviceNamedLikeAnOutcomeChangesNothing)
{
    // Its record expires while the keyboard pairs: "[DEL] Device ... Pairing successful".
    state("known", OTHER + " Pairing successful\n" + KEYS + " Keys-To-Go\n");
    // Shorter than the pairing's limit of 6 seconds, so the misleading line arrives while the
    // dialogue is still reading.
    state("temporary-timeout", "3");
    const auto result = pairingResult("never", nullptr, 6);
    EXPECT_TRUE(sim::bluetoothdWasAsked("Expired " + OTHER, 0));
    EXPECT_EQ(result.reason, FailureCode::PairingTimedOut);
}

TEST_F(BluetoothOnMove, AKeyboardThatNeverAnswersOrAShellThatEndsTimesOut)
{
    // The number in brackets is the limit passed in. A shell that hangs up is reported in the same
    // way as a keyboard that stays silent.
    EXPECT_EQ(pairingResult("never", nullptr, 3).text, "PairingTimedOut (3)");
    EXPECT_EQ(pairingResult("hangup", nullptr, 3).text, "PairingTimedOut (3)");
    // The session is still usable.
    EXPECT_EQ(m_ssh.exec("echo ok").out, "ok\n");
}

TEST_F(BluetoothOnMove, CommandsRunBesideAPairingThatWaits)
{
    auto pairing = std::async(std::launch::async, [&] { return pairingResult("never", nullptr, 8).text; });
    // Makes sure the pairing is really under way before the other commands run on the same
    // session.
    ASSERT_TRUE(sim::bluetoothdWasAsked("Pair " + KEYS, 20));
    EXPECT_EQ(m_ssh.exec("true", 3).exitCode, 0);
    EXPECT_FALSE(getConnectionStatus(m_ssh, KEYS));
    // The pairing still ends by its own limit of 8 seconds, undisturbed by the commands run beside
    // it.
    EXPECT_EQ(pairing.get(), "PairingTimedOut (8)");
}

TEST_F(BluetoothOnMove, CuttingTheLinkMidPairingEndsItWithTheLinksError)
{
    auto pairing = std::async(std::launch::async, [&] { return pairingResult("never", nullptr, 30).text; });
    ASSERT_TRUE(sim::bluetoothdWasAsked("Pair " + KEYS, 20));
    sim::cutSessions();
    const std::string result = pairing.get();
    // The limit of 30 seconds would give PairingTimedOut; the cut link must be reported as itself.
    // Only the start of the text is compared.
    EXPECT_EQ(result.rfind("LinkLost", 0), 0u) << result;
}

// The old keyboard goes only once the new one is paired, trusted and
// connected: a pairing that fails leaves the keyboard that worked paired.
struct ReplacementCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters and
    // digits.
    const char* name;
    const char* scenario; // how the new keyboard pairs
    bool succeeds;
};

class KeyboardReplacement : public BluetoothOnMove, public testing::WithParamInterface<ReplacementCase> {};

TEST_P(KeyboardReplacement, TheOldKeyboardGoesOnlyOnceTheNewOneWorks)
{
    state("paired", OTHER + " MX Keys\n");
    state("trusted", OTHER + " MX Keys\n");
    state("pairing/" + KEYS, GetParam().scenario);
    bool succeeded = true;
    try {
        pairAndConnect(m_ssh, KEYS, OTHER);
    } catch (const std::exception&) {
        succeeded = false;
    }
    EXPECT_EQ(succeeded, GetParam().succeeds);
    EXPECT_EQ(paired(KEYS), GetParam().succeeds);
    // Exactly one of the two keyboards is paired at the end: KEYS after a success, OTHER after a
    // failure.
    EXPECT_EQ(paired(OTHER), !GetParam().succeeds);
    const auto cmds = sim::commands();
    const auto removed = std::find(cmds.begin(), cmds.end(), "bluetoothctl remove " + OTHER);
    if (GetParam().succeeds) {
        ASSERT_NE(removed, cmds.end());
        // Compares positions in the command log. If the connect command were missing, find() would
        // give end(), which is not before the removal, and the check would fail.
        EXPECT_LT(std::find(cmds.begin(), cmds.end(), "bluetoothctl connect " + KEYS), removed);
        EXPECT_TRUE(getConnectionStatus(m_ssh, KEYS));
    } else {
        EXPECT_EQ(removed, cmds.end());
    }
}

INSTANTIATE_TEST_SUITE_P(Pairings, KeyboardReplacement,
                         testing::Values(ReplacementCase{"Pairs", "silent", true},
                                         ReplacementCase{"CodeRefused", "fail AuthenticationFailed", false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(BluetoothOnMove, PairingTheSavedKeyboardAgainRemovesNothing)
{
    // The same keyboard in another letter case removes nothing; bluetoothd
    // refuses to connect it again ("AlreadyConnected"), which is no failure.
    pairAndConnect(m_ssh, KEYS);
    // Drops the first pairing's commands, so the search for "remove" covers the second one alone.
    sim::clearCommands();
    state("paired", "");
    pairAndConnect(m_ssh, KEYS, std::string("aa:bb:cc:11:22:33"));
    for (const auto& c : sim::commands())
        EXPECT_EQ(c.find("remove"), std::string::npos);
}

// A removal is read back: bluetoothd may keep the device, which then stays
// paired and trusted and reconnects; one it never knew is removed already.
struct RemovalCase {
    const char* name;
    bool known;
    bool refused;
    bool succeeds;
};

class Removal : public BluetoothOnMove, public testing::WithParamInterface<RemovalCase> {};

TEST_P(Removal, ReportsWhatBluetoothdDid)
{
    // An address SetUp() does not list, so bluetoothd really does not know it in the "Unknown"
    // case.
    const std::string mac = "AA:BB:CC:77:88:99";
    if (GetParam().known) {
        state("known", mac + " Old Keys\n");
        state("paired", mac + " Old Keys\n");
        state("trusted", mac + " Old Keys\n");
    }
    if (GetParam().refused)
        state("remove-fails/" + mac, "");
    try {
        remove(m_ssh, mac);
        // Reached only when remove() did not throw; the handler holds the opposite expectation, so
        // each case is checked on either path.
        EXPECT_TRUE(GetParam().succeeds);
    } catch (const BluetoothError& e) {
        EXPECT_FALSE(GetParam().succeeds);
        EXPECT_EQ(e.code(), FailureCode::KeyboardNotRemoved);
        EXPECT_EQ(e.failure().args, std::vector<std::string>{"Failed"});
    }
    // True only for "Refused": the device was known and bluetoothd kept it. In "Paired" it is
    // gone, and in "Unknown" it was never there.
    EXPECT_EQ(paired(mac), GetParam().known && GetParam().refused);
}

INSTANTIATE_TEST_SUITE_P(Devices, Removal,
                         testing::Values(RemovalCase{"Paired", true, false, true},
                                         RemovalCase{"Unknown", false, false, true},
                                         RemovalCase{"Refused", true, true, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(BluetoothOnMove, APairedKeyboardThatDoesNotStayConnectedIsReported)
{
    state("connect-not-kept/" + KEYS, "");
    try {
        pairAndConnect(m_ssh, KEYS);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "PairedNotConnected");
    }
    // Unlike a failed pairing, a lost connection leaves the new pairing in place.
    EXPECT_TRUE(paired(KEYS));
}

TEST_F(BluetoothOnMove, SingleCommandsAndTheirFailures)
{
    EXPECT_THROW(trust(m_ssh, "AA:BB:CC:00:00:00"), std::runtime_error);
    try {
        connect(m_ssh, KEYS); // known but not paired
        FAIL();
    } catch (const std::runtime_error& e) {
        // Only the prefix is fixed; the text after it may vary.
        EXPECT_EQ(std::string(e.what()).rfind("ConnectCommandFailed: ", 0), 0u) << e.what();
    }
    EXPECT_NO_THROW(remove(m_ssh, "AA:BB:CC:00:00:00")); // bluetoothd never knew it: removed already
    state("paired", KEYS + " Keys-To-Go\n");
    EXPECT_NO_THROW(pair(m_ssh, KEYS)); // already exists counts as paired
    EXPECT_THROW(pair(m_ssh, "AA:BB:CC:00:00:00"), std::runtime_error);
    // The argument must be an address and nothing more: the rest would read as a second shell
    // command. The error is invalid_argument, not the runtime_error of a command that ran and
    // failed.
    EXPECT_THROW(connect(m_ssh, "AA:BB:CC:11:22:33; reboot"), std::invalid_argument);
}

} // namespace
} // namespace keyferry
