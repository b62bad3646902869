/*
 * Runs the service installer and the reconnect script it delivers against the simulated Move, over
 * a real SSH connection. The first fixture brings the tablet to a bare state, after which its
 * tests install or uninstall and compare files, the enabling link, the recorded commands and the
 * state of systemd. The second builds on it but starts the script by hand with short waits, steers
 * the simulated Bluetooth through state files and reads the results from two logs. All tests share
 * one simulated tablet, so what they leave behind has to be cleared in SetUp() and TearDown().
 */
#include "companion/native_app_installer.h"
#include "host/config.h"
#include "language/keymap_record.h"
#include "language/layout_patcher.h"
#include "service/service_installer.h"
#include "transport/ssh_client.h"

#include "support/fake_libepaper.h"
#include "support/sim.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace keyferry {
namespace {

namespace sim = test::sim;
using test::readFile;
using test::writeFile;

// Well-formed, so the script accepts it. The same text serves in the keyboard file, in the
// simulator's state files and in searches of the logs.
const std::string KEYBOARD = "AA:BB:CC:11:22:33";

// Gives the place of a tablet's file on the machine that runs the tests. Not to be confused with
// sim::host(), which is what the SSH client connects to.
std::filesystem::path host(const char* tabletPath)
{
    return sim::path(tabletPath);
}

// Tests that derive from this start with an open connection, a read-only system and an empty
// command record.
class ServiceInstaller : public testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_SIM();
        m_ssh.connect(sim::host(), sim::password());
        // A bare tablet: no service, no folder, no keyboard file.
        m_ssh.exec("systemctl stop remarkable-bt-keyboard.service");
        {
            // Ends with this block, so each test starts with the system read-only again and
            // install() has to make it writable itself.
            const sim::WritableSystem writable;
            for (const char* p : {SERVICE_PERSISTENT_PATH, ENABLE_SYMLINK_PATH, KEYBOARD_MAC_PATH})
                std::filesystem::remove(host(p));
        }
        std::filesystem::remove_all(host(SCRIPT_DIR));
        // Also drops the marks that make a start fail, which a test here sets and does not remove.
        std::filesystem::remove_all(sim::path("/sim/state/systemctl"));
        // Has to come last: a test that looks at the first command, or at the whole list, would
        // otherwise see the ones from above.
        sim::clearCommands();
    }

    void TearDown() override
    {
        // TearDown() runs after a skipped SetUp() too, and then there is no connection to use.
        if (sim::available())
            m_ssh.exec("systemctl stop remarkable-bt-keyboard.service");
    }

    // systemctl is-active exits with 0 for a running unit and with another code for a stopped,
    // failed or unknown one.
    bool serviceActive()
    {
        return m_ssh.exec("systemctl is-active remarkable-bt-keyboard.service").exitCode == 0;
    }

    // Has to stand before m_ssh: members are initialized in this order, and the known-hosts path
    // is worked out with the temporary home in place.
    test::TempHome m_home;
    SSHClient m_ssh{config::knownHostsFile()};
};

TEST_F(ServiceInstaller, InstallPutsScriptUnitAndLinkInPlaceAndStartsTheService)
{
    install(m_ssh);
    EXPECT_EQ(readFile(host(SCRIPT_REMOTE_PATH)), readPayload(resourcesDir(), SCRIPT_NAME));
    EXPECT_TRUE(sim::isExecutable(SCRIPT_REMOTE_PATH));
    EXPECT_EQ(readFile(host(SERVICE_PERSISTENT_PATH)), readPayload(resourcesDir(), SERVICE_NAME));
    EXPECT_EQ(sim::symlinkTarget(ENABLE_SYMLINK_PATH), SERVICE_PERSISTENT_PATH);
    // The unit belongs in the persistent place; a copy in the volatile one would be gone after a
    // boot.
    EXPECT_FALSE(std::filesystem::exists(host(SERVICE_VOLATILE_PATH)));
    // Taken before the checks below, which run commands of their own and would push the start from
    // the last place.
    const auto cmds = sim::commands();
    EXPECT_EQ(cmds.front(), "mkdir -p /home/root/.keyferry");
    EXPECT_EQ(cmds.back(), "systemctl start remarkable-bt-keyboard.service");
    EXPECT_TRUE(serviceActive());
    // The unit went in while / was writable, and / is read-only again.
    EXPECT_NE(m_ssh.exec("touch /usr/lib/probe").exitCode, 0);

    // Again, over the installed service.
    writeFile(host(SCRIPT_REMOTE_PATH), "stale");
    // Installing over a running service has to replace the script, not keep the one that is there.
    install(m_ssh);
    EXPECT_EQ(readFile(host(SCRIPT_REMOTE_PATH)), readPayload(resourcesDir(), SCRIPT_NAME));
    EXPECT_TRUE(serviceActive());
}

TEST_F(ServiceInstaller, AServiceThatDoesNotStartIsReportedAndStaysEnabled)
{
    writeFile(sim::path("/sim/state/systemctl/fail-start/remarkable-bt-keyboard.service"), "");
    try {
        install(m_ssh);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        // The whole text counts: the code word before the colon, then systemctl's own words with
        // their line ends. Shortening it for the user is left to the card.
        EXPECT_EQ(
            std::string(e.what()),
            "ServiceNotStarted: Job for remarkable-bt-keyboard.service failed because the control "
            "process exited with error code.\nSee \"systemctl status remarkable-bt-keyboard.service\" and "
            "\"journalctl -xeu remarkable-bt-keyboard.service\" for details.");
    }
    // The unit and its link outlive the failed start, so the service is still enabled for the next
    // boot.
    EXPECT_TRUE(std::filesystem::exists(host(SERVICE_PERSISTENT_PATH)));
    EXPECT_NE(sim::symlinkTarget(ENABLE_SYMLINK_PATH), "");
}

// A carriage return left in the script would become part of a word, as in "sleep 1000\r", and the
// shell would pass it on to the command.
TEST_F(ServiceInstaller, PayloadsSavedWithWindowsLineEndsArriveWithUnixOnes)
{
    test::TempHome folder;
    writeFile(folder.path() / SCRIPT_NAME, "#!/bin/sh\r\nsleep 1000\r\n");
    writeFile(folder.path() / SERVICE_NAME,
              "[Service]\r\nExecStart=/bin/sh /home/root/.keyferry/bt-keyboard.sh\r\n");
    install(m_ssh, folder.path());
    EXPECT_EQ(readFile(host(SCRIPT_REMOTE_PATH)), "#!/bin/sh\nsleep 1000\n");
    EXPECT_EQ(readFile(host(SERVICE_PERSISTENT_PATH)),
              "[Service]\nExecStart=/bin/sh /home/root/.keyferry/bt-keyboard.sh\n");
}

TEST_F(ServiceInstaller, AMissingPayloadStopsBeforeTheTabletIsTouched)
{
    test::TempHome empty;
    EXPECT_THROW(install(m_ssh, empty.path()), std::runtime_error);
    // Creating the folder is the one step that comes before the payloads are read; nothing is
    // uploaded or changed after it.
    EXPECT_EQ(sim::commands(), std::vector<std::string>{"mkdir -p /home/root/.keyferry"});
}

TEST_F(ServiceInstaller, ALinkLostWhileTheScriptArrivesLeavesTheInstalledOneWhole)
{
    install(m_ssh);
    const std::string installed = readFile(host(SCRIPT_REMOTE_PATH));

    // A script large enough to be caught on its way.
    test::TempHome folder;
    // 8 << 20 is 8388608, so the script carries 8 MiB of '#' as a single comment line.
    writeFile(folder.path() / SCRIPT_NAME, "#!/bin/sh\n" + std::string(8 << 20, '#') + "\nexit 0\n");
    writeFile(folder.path() / SERVICE_NAME, readPayload(resourcesDir(), SERVICE_NAME));
    // Taken before the transfer, so it names the session that m_ssh already holds, which is the
    // one to cut.
    const auto sessions = sim::sessionPids();
    std::atomic<bool> done = false;
    std::thread cutter([&] {
        // Notices the transfer either way: by the temporary file beside the script, or by a
        // changed size if the script itself were being written.
        const auto arriving = [&] {
            return std::filesystem::exists(host("/home/root/.keyferry/.bt-keyboard.sh.keyferry-new")) ||
                   std::filesystem::file_size(host(SCRIPT_REMOTE_PATH)) != installed.size();
        };
        // done ends the wait if install() returns before anything was seen arriving; without it
        // join() below would never return.
        while (!done && !arriving())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!done)
            sim::killProcesses(sessions);
    });
    EXPECT_THROW(install(m_ssh, folder.path()), std::exception);
    // Has to be set before join(), as the thread may still be waiting for it.
    done = true;
    cutter.join();
    EXPECT_EQ(readFile(host(SCRIPT_REMOTE_PATH)), installed);
    EXPECT_TRUE(sim::isExecutable(SCRIPT_REMOTE_PATH));
    // The old link is dead, and TearDown() needs a working one to stop the service.
    m_ssh.connect(sim::host(), sim::password());
}

TEST_F(ServiceInstaller, UninstallRemovesEverythingButThePairing)
{
    // Kept to compare with at the end: the layout applied below changes the library, and
    // uninstall() has to bring these bytes back.
    const std::string stock = test::fakeLibepaper();
    sim::putSystemFile(LIBEPAPER_PATH, stock);
    std::filesystem::remove(host(KEYMAP_RECORD_PATH));
    install(m_ssh);
    saveKeyboardMac(m_ssh, KEYBOARD);
    applyLayout(m_ssh, "de");
    // Empties the record of calls to bluetoothd, so the check at the end sees those made from here
    // on.
    sim::resetBluetooth();
    writeFile(sim::path("/sim/state/bluetoothctl/paired"), KEYBOARD + " Keys\n");

    uninstall(m_ssh);
    // Comes after the unit's files are gone, so that systemd forgets the unit.
    EXPECT_EQ(sim::commands().back(), "systemctl daemon-reload");
    EXPECT_FALSE(serviceActive());
    for (const char* p : {SERVICE_PERSISTENT_PATH, SERVICE_VOLATILE_PATH, KEYBOARD_MAC_PATH, SCRIPT_DIR,
                          LAYOUT_FILE, KEYMAP_RECORD_PATH})
        EXPECT_FALSE(std::filesystem::exists(host(p))) << p;
    EXPECT_EQ(sim::symlinkTarget(ENABLE_SYMLINK_PATH), "");
    EXPECT_TRUE(readFile(host(LIBEPAPER_PATH)) == stock);
    EXPECT_EQ(readFile(sim::path("/sim/state/bluetoothctl/paired")), KEYBOARD + " Keys\n");
    EXPECT_EQ(sim::bluetoothdCalls(), std::vector<std::string>{})
        << "bluetoothd was not asked to change anything";
}

TEST_F(ServiceInstaller, UninstallKeepsWhatOthersKeepInKeyFerrysFolder)
{
    // The app autostart counts its failed XOVI starts there: a service
    // turned off must not hand a failing XOVI fresh attempts.
    install(m_ssh);
    // With a file of someone else in it the folder has to stay, while in the test above, where
    // nothing else is left, the folder goes too.
    writeFile(host(companion::ACTIVATION_ATTEMPTS_PATH), "3\n");
    uninstall(m_ssh);
    EXPECT_EQ(readFile(host(companion::ACTIVATION_ATTEMPTS_PATH)), "3\n");
    EXPECT_FALSE(std::filesystem::exists(host(SCRIPT_REMOTE_PATH)));
    EXPECT_FALSE(std::filesystem::exists(host(SERVICE_PERSISTENT_PATH)));
}

// On the tablet's own systemd: the service comes back at every boot, and
// after it is removed a boot starts nothing of KeyFerry's.
TEST_F(ServiceInstaller, TheServiceStartsAtEveryBootAndAfterRemovalNothingOfItDoes)
{
    install(m_ssh);
    saveKeyboardMac(m_ssh, KEYBOARD);
    sim::reboot();
    // The reboot ended the earlier connection.
    m_ssh.connect(sim::host(), sim::password());
    // SSH may answer before the service has started, so its state is asked repeatedly.
    EXPECT_TRUE(sim::eventually([&] { return serviceActive(); }, 60, sim::TABLET_POLL));

    uninstall(m_ssh);
    sim::reboot();
    m_ssh.connect(sim::host(), sim::password());
    EXPECT_FALSE(serviceActive());
    // Two lists are needed: the first shows units that systemd has loaded, the second unit files
    // it finds on disk, loaded or not.
    const auto units =
        m_ssh.exec("systemctl list-units --all --no-legend --plain 'keyferry*' 'remarkable-bt-keyboard*'; "
                   "systemctl list-unit-files --no-legend 'keyferry*' 'remarkable-bt-keyboard*'");
    EXPECT_EQ(units.out, "") << "a unit of KeyFerry's is still known after removal";
    EXPECT_EQ(m_ssh.exec("systemctl is-active xochitl").exitCode, 0);
}

// Nothing to stop, remove or restore must not count as a failure.
TEST_F(ServiceInstaller, UninstallOnABareTabletCompletes)
{
    EXPECT_NO_THROW(uninstall(m_ssh));
}

// The earlier content has 30 characters and the address 17. Writing over it without cutting the
// file would leave 13 old ones behind the address.
TEST_F(ServiceInstaller, TheKeyboardFileHoldsExactlyTheAddress)
{
    writeFile(host(KEYBOARD_MAC_PATH), "a much longer earlier content\n");
    saveKeyboardMac(m_ssh, KEYBOARD);
    EXPECT_EQ(readFile(host(KEYBOARD_MAC_PATH)), KEYBOARD);
}

// --- The reconnect script, running on the simulated Move ---------------------------

class ReconnectScript : public ServiceInstaller {
protected:
    void SetUp() override
    {
        ServiceInstaller::SetUp();
        // A skip in the base's SetUp() returns from that function alone, so it has to be asked for
        // here before the tablet is used.
        if (IsSkipped())
            return;
        sim::resetBluetooth();
        writeFile(sim::path("/sim/state/bluetoothctl/known"), KEYBOARD + " Keys\n");
        writeFile(sim::path("/sim/state/bluetoothctl/paired"), KEYBOARD + " Keys\n");
        writeFile(sim::path("/sim/log/bluetoothctl.log"), "");
        m_ssh.exec("mkdir -p /home/root/.keyferry");
        // The script alone, without its unit: systemd then runs no second copy beside the one that
        // startScript() starts.
        m_ssh.uploadString(readPayload(resourcesDir(), SCRIPT_NAME), SCRIPT_REMOTE_PATH);
    }

    void TearDown() override
    {
        // The script runs in a session of its own and would go on after the connection closes,
        // into the next test.
        if (sim::available())
            m_ssh.exec("pkill -f bt-keyboard.sh");
        ServiceInstaller::TearDown();
    }

    // Starts the script with short waits: first retry after 1 s, at most 8 s apart.
    void startScript()
    {
        // setsid, the redirections and the "&" detach the script from the SSH command, which can
        // then return while the script runs on.
        m_ssh.exec("KF_FIRST_WAIT=1 KF_LONGEST_WAIT=8 KF_CHECK_EVERY=1 KF_IDLE_WAIT=1 "
                   "setsid sh /home/root/.keyferry/bt-keyboard.sh >/tmp/bt-keyboard.log 2>&1 </dev/null &");
    }

    static std::string bluetoothLog() { return readFile(sim::path("/sim/log/bluetoothctl.log")); }
    // Counts the places where the text occurs: one address tried three times in the log gives 3.
    static int count(const std::string& text, const std::string& what)
    {
        int n = 0;
        for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }
    static bool connected()
    {
        const auto file = sim::path("/sim/state/bluetoothctl/connected");
        return std::filesystem::exists(file) && readFile(file).find(KEYBOARD) != std::string::npos;
    }
    // An empty file means that no keyboard is near; the script's attempts to connect then fail.
    static void setInRange(bool inRange)
    {
        writeFile(sim::path("/sim/state/bluetoothctl/in-range"), inRange ? KEYBOARD + " Keys\n" : "");
    }
    // Looks every 100 ms and once more after the time is up, so a condition that comes true during
    // the last pause still counts.
    static bool eventually(const std::function<bool()>& condition, int seconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return condition();
    }
};

TEST_F(ReconnectScript, BacksOffWhileAwayThenConnectsAndReconnectsAfterADrop)
{
    saveKeyboardMac(m_ssh, KEYBOARD);
    setInRange(false);
    startScript();

    // Away: attempts at about 0, 1, 3 and 7 seconds; retrying every second would make eight.
    std::this_thread::sleep_for(std::chrono::milliseconds(7500));
    const int attempts = count(bluetoothLog(), "connect " + KEYBOARD);
    // Four attempts are expected; one more or less is allowed for a slow or a quick machine.
    EXPECT_GE(attempts, 3);
    EXPECT_LE(attempts, 5);

    setInRange(true);
    // The script's own words are awaited, not just the simulator's state: the drop below has to
    // come after the script has noticed the connection.
    const auto scriptSaysConnected = [] {
        return readFile(sim::path("/tmp/bt-keyboard.log")).find(KEYBOARD + " is connected") !=
               std::string::npos;
    };
    ASSERT_TRUE(eventually(scriptSaysConnected, 15));
    EXPECT_TRUE(connected());

    // The keyboard sleeps: the link drops, and the script connects it again.
    const int connectsBefore = count(bluetoothLog(), "connect " + KEYBOARD);
    writeFile(sim::path("/sim/state/bluetoothctl/connected"), "");
    // Both parts are needed: the state shows the link is back, and the higher count shows that the
    // script made a new attempt for it.
    EXPECT_TRUE(eventually(
        [&] { return connected() && count(bluetoothLog(), "connect " + KEYBOARD) > connectsBefore; }, 10));
}

TEST_F(ReconnectScript, AKeyboardNamedLikeItsStateIsNotTakenForConnected)
{
    // "bluetoothctl info" prints the name first; a name may read "Connected: yes", on a line of its own too.
    writeFile(sim::path("/sim/state/bluetoothctl/known"),
              KEYBOARD + " Keys Connected: yes\\n\tConnected: yes\n");
    writeFile(sim::path("/sim/state/bluetoothctl/paired"), KEYBOARD + "\n");
    saveKeyboardMac(m_ssh, KEYBOARD);
    setInRange(false);
    startScript();
    // A second attempt proves the point: had the script believed the name, it would have stopped
    // trying.
    EXPECT_TRUE(eventually([] { return count(bluetoothLog(), "connect " + KEYBOARD) >= 2; }, 10));
    EXPECT_EQ(readFile(sim::path("/tmp/bt-keyboard.log")).find("is connected"), std::string::npos);
}

TEST_F(ReconnectScript, TurnsTheAdapterOnWhenItIsOff)
{
    saveKeyboardMac(m_ssh, KEYBOARD);
    setInRange(true);
    writeFile(sim::path("/sim/state/bluetoothctl/powered"), "no");
    startScript();
    EXPECT_TRUE(eventually(connected, 10));
    EXPECT_EQ(readFile(sim::path("/sim/state/bluetoothctl/powered")), "yes");
}

class ReconnectScriptWithBadFile : public ReconnectScript, public testing::WithParamInterface<const char*> {};

TEST_P(ReconnectScriptWithBadFile, DoesNothingHarmfulAndSaysWhy)
{
    const std::string content = GetParam();
    // SetUp() has removed the file, so there is nothing to do for this value. The empty string is
    // another case: a file that exists with nothing in it.
    if (content != "<missing>")
        writeFile(host(KEYBOARD_MAC_PATH), content);
    setInRange(true);
    startScript();
    // With an idle wait of 1 second this covers several rounds, enough for a message repeated in
    // every round to show up more than once.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    EXPECT_EQ(count(bluetoothLog(), "connect"), 0);
    const std::string log = readFile(sim::path("/tmp/bt-keyboard.log"));
    EXPECT_FALSE(log.empty());
    EXPECT_EQ(count(log, "bt-keyboard:"), 1) << log; // said once, not every second
    // Two of the contents would create this file if the script let the shell run them as commands.
    EXPECT_FALSE(std::filesystem::exists(sim::path("/tmp/pwned")));

    // Once a keyboard is chosen, it is connected.
    saveKeyboardMac(m_ssh, KEYBOARD);
    // The same running script has to pick up the new file without a restart.
    EXPECT_TRUE(eventually(connected, 10));
}

// Near misses matter most here: one digit short, a valid address with more text behind it, and
// "GG", which is not hexadecimal.
INSTANTIATE_TEST_SUITE_P(Contents, ReconnectScriptWithBadFile,
                         testing::Values("<missing>", "", "not a mac", "AA:BB:CC:11:22:3",
                                         "AA:BB:CC:11:22:33; touch /tmp/pwned", "$(touch /tmp/pwned)",
                                         "GG:BB:CC:11:22:33"));

} // namespace
} // namespace keyferry
