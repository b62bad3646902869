/*
 * Drives the installer's install, uninstall and state probes over an SSH session to the simulated
 * tablet, then checks the files, the commands sent, the steps reported and the interface that is
 * left running. The fixture strips the tablet bare before each test; makeReady() puts the
 * prerequisites back for tests that start later in the sequence. Tests steer the simulated tools
 * through files under /sim/state and read what those tools were asked to do from /sim/log. Long
 * guarded commands are shortened by summarized() so that whole sequences can be compared. Some
 * plain tests cover the payload folder, the download settings and shell quoting without the
 * tablet.
 */
#include "companion/native_app_installer.h"
#include "companion/native_app_scripts.h"
#include "companion/native_app_steps.h"
#include "host/config.h"
#include "safety/tablet_guard.h"
#include "transport/ssh_client.h"

#include "support/app_sources.h"
#include "support/sim.h"
#include "support/temp_home.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <algorithm>
#include <optional>

namespace keyferry {
namespace {

namespace sim = test::sim;
namespace app = companion;
using test::readFile;
using test::writeFile;
namespace fs = std::filesystem;

// Prefix of the expected vellum commands; $PATH stays as text for the tablet's shell to expand.
// The expected strings add a space of their own after it, so two spaces follow the semicolon, and
// the comparison is exact.
const std::string ENV = "export PATH=/opt/bin:/opt/sbin:/home/root/.vellum/bin:$PATH; ";
// Steps are told, and failures read, by their codes' names.
const std::string REBUILDING = "RebuildingResources";
// Told before the second rebuild attempt, in place of a second RebuildingResources.
const std::string REBUILD_RETRY = "RebuildingResourcesAgain";
const std::string REBUILD_FAILED = "RebuildFailed";
const std::string NOT_ACTIVATED = "NotActivated";
const std::string OS_VERSION = "3.22.4.2"; // the simulated Move's IMG_VERSION

// The steps of an install that finds every prerequisite in place. A bare tablet reports five more,
// which belong directly after the first entry.
const std::vector<std::string> READY_MESSAGES = {"CheckingPrerequisites",
                                                 "UpdatingComponents",
                                                 "RestoringModifications",
                                                 "UploadingAppFiles",
                                                 "InstallingCrashProtection",
                                                 "SettingUpAutostart",
                                                 REBUILDING,
                                                 "ActivatingApp",
                                                 "InstallComplete"};

// A step as the tests compare it: its code's name, then its arguments.
std::string told(const Status& status)
{
    std::string text = codeName(status.code);
    for (const auto& arg : status.args)
        text += " " + arg;
    return text;
}

// Names each case of a table by its `name` field.
struct CaseName {
    // Works for any case struct with a name field. GoogleTest accepts only letters, digits and
    // underscores in these names and needs them unique within a suite, so the tables use names
    // without spaces.
    template <class Case> std::string operator()(const testing::TestParamInfo<Case>& c) const
    {
        return c.param.name;
    }
};

// Gives the place of a tablet file in the test machine's own file system. Reading or writing there
// needs no SSH command, so it adds nothing to the command list under test.
fs::path host(const std::string& tabletPath)
{
    return sim::path(tabletPath);
}

// Both arguments are tablet paths. Without overwrite_existing, copy_file would throw when the tool
// is already there.
void copyTool(const std::string& from, const std::string& to)
{
    fs::create_directories(host(to).parent_path());
    fs::copy_file(host(from), host(to), fs::copy_options::overwrite_existing);
}

using test::AppSources;

// Declared ahead because the fixture uses it before its definition below.
std::vector<std::string> summarized(const std::vector<std::string>& commands);

// GoogleTest builds a new fixture object for each test, so the messages and the home folder start
// empty. The simulated tablet outlives the object, which is why SetUp() removes whatever an
// earlier test may have left there.
class NativeAppInstaller : public testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_SIM();
        m_ssh.connect(sim::host(), sim::password());
        // A bare tablet, running its stock interface.
        std::optional<sim::WritableSystem> writable(std::in_place);
        // Includes the state folders of the simulated tools, so a failure that one test asks for
        // does not carry over into the next.
        for (const char* p :
             {"/opt/bin", "/home/root/.vellum", "/home/root/xovi", "/home/root/.keyferry",
              app::WATCHDOG_DROPIN_DIR, app::EMERGENCY_DROPIN_DIR, app::AUTOSTART_SERVICE_PATH,
              app::AUTOSTART_SYMLINK_PATH, app::AUTOSTART_SCRIPT_PATH, "/sim/state/opkg", "/sim/state/vellum",
              "/sim/state/xovi", "/sim/state/wget", "/sim/state/systemctl", "/tmp/kf-entware-installer.sh",
              "/tmp/bootstrap.sh", "/tmp/kf_rb.log"})
            fs::remove_all(host(p));
        // Ends the writable phase by hand, before the interface restarts and the test begins; many
        // tests then check that the root is read-only. The optional exists so that this can happen
        // before the function returns.
        writable.reset();
        // Old logs would mix with the calls of this test, since the tests compare whole logs.
        for (const char* log : {"opkg", "vellum", "xovi", "wget", "entware-installer", "vellum-bootstrap"})
            fs::remove(host(std::string("/sim/log/") + log + ".log"));
        // Tablet waits 100 times shorter: the scripts keep their real waits.
        writeFile(host("/sim/state/sleep/scale"), "0.01\n");
        // The drop-in under /run is what keeps XOVI loaded across restarts, so it has to go before
        // the restart for the stock interface to come up.
        m_ssh.exec(std::string("rm -f /run/systemd/system/xochitl.service.d/xovi.conf; ") +
                   RESTART_INTERFACE);
        m_src.emplace();
        // Comes last, so the commands of this preparation are not counted as the installer's.
        sim::clearCommands();
    }

    void TearDown() override
    {
        // GoogleTest also calls TearDown() after a SetUp() that ended early, and without the
        // simulator there is nothing to put back.
        if (!sim::available())
            return;
        // Gives the tablet its real waits back for whatever uses the simulator next.
        fs::remove(host("/sim/state/sleep/scale"));
        m_ssh.exec(std::string("rm -f /run/systemd/system/xochitl.service.d/xovi.conf; ") +
                   RESTART_INTERFACE);
    }

    // Every prerequisite in place, as a previous install leaves them.
    void makeReady()
    {
        copyTool("/sim/tools/opkg", "/opt/bin/opkg");
        copyTool("/sim/tools/python3", "/opt/bin/python3");
        copyTool("/sim/tools/vellum", "/home/root/.vellum/bin/vellum");
        // Adds both packages through the simulated vellum itself, so its own record of them is
        // right. The log and the command list are emptied afterwards, leaving just the install's
        // own calls for the test to see.
        m_ssh.exec("/usr/local/bin/vellum add xovi && /usr/local/bin/vellum add appload");
        fs::remove(host("/sim/log/vellum.log"));
        sim::clearCommands();
    }

    // Takes a path below /sim/state: state("vellum/check-os", text) sets what the simulated vellum
    // answers to check-os.
    void state(const std::string& toolAndName, const std::string& value)
    {
        writeFile(host("/sim/state/" + toolAndName), value);
    }

    // Records each step as it is told. When the install throws, m_messages therefore ends with the
    // last step that was reached.
    void install()
    {
        app::install(
            m_ssh, [this](const Status& status) { m_messages.push_back(told(status)); }, m_src->sources);
    }

    // The error text of an install that must fail.
    std::string failingInstall()
    {
        // An install that succeeds is reported as a failure without stopping the test, and the
        // empty string returned then also fails a comparison with an expected error.
        try {
            install();
        } catch (const std::exception& e) {
            return e.what();
        }
        ADD_FAILURE() << "the install did not fail";
        return {};
    }

    bool interfaceRuns() { return m_ssh.exec("pidof xochitl").exitCode == 0; }
    // Uses the installer's own check, which looks for xovi.so in the environment of the running
    // interface. A tablet whose interface is down therefore counts as one without XOVI.
    bool interfaceHasXovi()
    {
        return m_ssh.exec(app::ACTIVATION_CHECK, 20).out.find("KF_XOVI_OK") != std::string::npos;
    }
    // Tries to create a file on the root file system; the command has to fail for the root to
    // count as read-only.
    bool rootReadOnly() { return m_ssh.exec("touch /usr/lib/kf-probe").exitCode != 0; }

    // What every failing install must leave: a screen and a read-only root.
    void expectTabletUsable()
    {
        EXPECT_TRUE(rootReadOnly());
        EXPECT_TRUE(interfaceRuns());
    }

    // A missing log reads as empty. A tool called without arguments still logs a line, as the "\n"
    // expected from vellum-bootstrap shows, so an empty result means that the tool did not run.
    static std::string log(const std::string& tool)
    {
        const auto p = host("/sim/log/" + tool + ".log");
        return fs::exists(p) ? readFile(p) : std::string();
    }

    // Searches the raw commands for a fragment, so it also finds text inside a guarded command.
    static bool sent(const std::string& part)
    {
        const auto cmds = sim::commands();
        return std::any_of(cmds.begin(), cmds.end(),
                           [&](const std::string& c) { return c.find(part) != std::string::npos; });
    }
    // What a failed step left to do: the interface started, then, with the
    // tablet found whole, the guard over the rebuild and activation ended.
    static void expectInterfaceStartedAfter(const std::string& failedCommand)
    {
        // Searches from the back, because a failing rebuild is sent twice and only what follows
        // the last attempt matters. Matching on ": " plus the command accepts any guard time.
        const auto cmds = summarized(sim::commands());
        const auto failed = std::find_if(cmds.rbegin(), cmds.rend(), [&](const std::string& c) {
            return c.ends_with(": " + failedCommand);
        });
        ASSERT_NE(failed, cmds.rend()) << failedCommand;
        // The distance from rbegin() is the number of commands after the match. With ten commands
        // and the match on the eighth it is 2, so the range holds the ninth and tenth.
        const std::vector<std::string> after(cmds.end() - (failed - cmds.rbegin()), cmds.end());
        // Stops here when nothing followed, since front() and back() on an empty vector are
        // undefined.
        ASSERT_FALSE(after.empty());
        EXPECT_EQ(after.front(), std::string("guard 12 s: ") + START_INTERFACE);
        EXPECT_EQ(after.back(), "guard ended");
    }

    test::TempHome m_home;
    // Members are built in the order of declaration, so the path of the known hosts file is asked
    // for after the temporary home is in place.
    SSHClient m_ssh{config::knownHostsFile()};
    std::optional<AppSources> m_src; // made once the tablet is bare
    // Steps told by install(), as text. A test that installs more than once clears it in between.
    std::vector<std::string> m_messages;
};

// The commands, with the tablet guard's and the file placement's long ones
// named by what they do: a guarded step as "guard N s: STEP", "guard ended",
// "truth", "place PATH".
std::vector<std::string> summarized(const std::vector<std::string>& commands)
{
    std::vector<std::string> out;
    for (const auto& c : commands) {
        // For a guarded command stepOf() returns the inner step, and otherwise the command itself,
        // so a difference means that a guard is present.
        std::string step = sim::stepOf(c), guard;
        if (step != c) {
            // 12 is the length of "--on-active=". The digits up to the next space are the guard's
            // time, so "--on-active=7 " gives "guard 7 s: ".
            const auto at = c.find("--on-active=") + 12;
            guard = "guard " + c.substr(at, c.find(' ', at) - at) + " s: ";
        }
        if (step.ends_with("echo guard=ended; }")) {
            step = "guard ended";
        } else if (step.starts_with("systemctl is-active xochitl >/dev/null && echo interface=active")) {
            // A placement copies to a temporary file and then renames it, and only the final path
            // is worth comparing.
            step = "truth";
        } else if (step.starts_with("cp /home/root/.keyferry/.") &&
                   step.find(" && mv -f ") != std::string::npos) {
            // 10 is the length of " && mv -f ". The word after it is the temporary file and the
            // next one the target, so "... && mv -f T /usr/lib/x && ..." becomes "place
            // /usr/lib/x". A target at the very end works too, because substr() stops at the end
            // of the string.
            const auto temp = step.find(" && mv -f ") + 10;
            const auto to = step.find(' ', temp) + 1;
            step = "place " + step.substr(to, step.find(' ', to) - to);
        }
        out.push_back(guard + step);
    }
    return out;
}

// Turns a path inside the app's folder into a full tablet path: dest("backend/entry") is DEST_DIR
// followed by /backend/entry.
std::string dest(const std::string& relative)
{
    return std::string(app::DEST_DIR) + "/" + relative;
}

// --- Whole installs ------------------------------------------------------------------

TEST_F(NativeAppInstaller, ABareTabletGetsEveryPrerequisiteInOrderThenTheApp)
{
    // Runs without makeReady(), so each probe for a prerequisite fails at first and each
    // installation step is really taken.
    install();
    std::vector<std::string> expected = {"CheckingPrerequisites", "InstallingEntware", "InstallingPython",
                                         "InstallingVellum",      "InstallingXovi",    "InstallingAppLoad"};
    // Skips the first ready message, because CheckingPrerequisites already opens the list.
    expected.insert(expected.end(), READY_MESSAGES.begin() + 1, READY_MESSAGES.end());
    EXPECT_EQ(m_messages, expected);

    // Each line of a log is one call with its arguments. The "read: y" lines show that vellum
    // received its confirmation on standard input, which the "yes |" in the command supplies.
    EXPECT_EQ(log("entware-installer"), "--force\n");
    EXPECT_EQ(log("vellum-bootstrap"), "\n");
    EXPECT_EQ(log("opkg"), "update\ninstall python3\n");
    EXPECT_EQ(log("vellum"), "add xovi\nadd appload\nupgrade\nupgrade read: y\ncheck-os " + OS_VERSION +
                                 "\nreenable\nreenable read: y\n");
    // The downloads' temporary files are gone.
    EXPECT_FALSE(fs::exists(host("/tmp/kf-entware-installer.sh")));
    EXPECT_FALSE(fs::exists(host("/tmp/bootstrap.sh")));
    // Index 1, since the probe for opkg comes first. The parts joined by && let bash run the
    // script only when the download succeeded and its digest matches, and the trap deletes the
    // file however the shell exits.
    EXPECT_EQ(sim::commands()[1],
              "rm -f /tmp/kf-entware-installer.sh; trap 'rm -f /tmp/kf-entware-installer.sh' "
              "EXIT; wget -q -O /tmp/kf-entware-installer.sh '" +
                  std::string(app::ENTWARE_INSTALLER_URL) +
                  "' && [ \"$(sha256sum /tmp/kf-entware-installer.sh | cut -d' ' -f1)\" = " +
                  m_src->sources.entware.sha256 + " ] && bash /tmp/kf-entware-installer.sh --force");

    // Everything in place, and the interface runs with XOVI.
    EXPECT_TRUE(app::isInstalled(m_ssh));
    EXPECT_EQ(readFile(host(dest("qml/components/Card.qml"))), "content of Card.qml\n");
    EXPECT_TRUE(sim::isExecutable(dest("backend/entry")));
    EXPECT_EQ(readFile(host(app::WATCHDOG_DROPIN_PATH)),
              readFile(m_src->resources() / "xochitl-nowatchdog.conf"));
    EXPECT_EQ(readFile(host(app::EMERGENCY_DROPIN_PATH)),
              readFile(m_src->resources() / "rm-emergency-override.conf"));
    EXPECT_EQ(readFile(host(app::AUTOSTART_SERVICE_PATH)),
              readFile(m_src->resources() / "keyferry-xovi.service"));
    EXPECT_TRUE(sim::isExecutable(app::AUTOSTART_SCRIPT_PATH));
    // Reads the link itself. Its target is an absolute tablet path, which fs::exists() would
    // follow into the test machine's own file system.
    EXPECT_EQ(sim::symlinkTarget(app::AUTOSTART_SYMLINK_PATH), app::AUTOSTART_SERVICE_PATH);
    EXPECT_TRUE(fs::exists(host(app::HASHTAB_PATH)));
    EXPECT_FALSE(fs::exists(host(app::ACTIVATION_ATTEMPTS_PATH))); // a steady start clears the count
    EXPECT_TRUE(interfaceHasXovi());
    EXPECT_TRUE(rootReadOnly());
    // The activation restarted the interface on the files on disk.
    const TabletTruth truth = readTruth(m_ssh);
    EXPECT_TRUE(truth.interfaceActive && truth.interfaceCurrent && truth.rootReadOnly);
}

// Fixes the complete command sequence for a tablet that has the tools. The order carries meaning:
// compatibility is settled before any app file is sent, and files for the root go in before the
// interface is taken down.
TEST_F(NativeAppInstaller, AReadyTabletGetsOnlyTheAppWithTheseCommandsInThisOrder)
{
    makeReady();
    install();
    EXPECT_EQ(m_messages, READY_MESSAGES);
    // In the expected swap the earlier folder moves to OLD, S moves to D, and OLD is deleted last,
    // so the earlier app stays on disk until the new one is in its place.
    const std::string D = app::DEST_DIR;
    const std::string S = app::APP_STAGING_DIR;
    const std::string OLD = app::APP_REPLACED_DIR;
    const std::vector<std::string> expected = {
        "command -v opkg || test -x /opt/bin/opkg",
        "test -x /opt/bin/python3",
        "command -v vellum",
        "test -d /home/root/xovi",
        "test -d /home/root/xovi/extensions.d/appload",
        ENV + " yes | vellum upgrade",
        ". /etc/os-release && echo \"$IMG_VERSION\"",
        ENV + " vellum check-os " + OS_VERSION,
        ENV + " yes | vellum reenable",
        // The files are gathered beside the app's folder, checked there and
        // put in its place whole.
        "rm -rf " + S + " && mkdir -p " + S + "/backend " + S + "/qml " + S + "/qml/components " + S +
            "/tools " + S + "/resources " + S + "/translations",
        "cd " + S + " && sha256sum -c .keyferry-files >/dev/null && chmod +x backend/entry && sync",
        "mkdir -p /home/root/xovi/exthome/appload && rm -rf " + OLD + " && { [ ! -e " + D + " ] || mv " + D +
            " " + OLD + "; } && mv " + S + " " + D + " && sync && rm -rf " + OLD,
        // Each file for / is sent ahead to the home folder, then copied into
        // place inside the read-write bracket, under the tablet guard.
        "mkdir -p /home/root/.keyferry",
        "guard 7 s: mount -o remount,rw /",
        "guard 7 s: mkdir -p /usr/lib/systemd/system/xochitl.service.d",
        std::string("guard 12 s: place ") + app::WATCHDOG_DROPIN_PATH,
        "guard 7 s: mount -o remount,ro /",
        "guard 7 s: truth",
        "guard ended",
        "rm -f /home/root/.keyferry/.zz-keyferry-overrides.conf.staged",
        "systemctl daemon-reload",
        "mkdir -p /home/root/.keyferry",
        "guard 7 s: mount -o remount,rw /",
        "guard 7 s: mkdir -p /usr/lib/systemd/system/rm-emergency.service.d",
        std::string("guard 12 s: place ") + app::EMERGENCY_DROPIN_PATH,
        "guard 7 s: mount -o remount,ro /",
        "guard 7 s: truth",
        "guard ended",
        "rm -f /home/root/.keyferry/.zz-keyferry.conf.staged",
        "systemctl daemon-reload",
        "mkdir -p /home/root/.keyferry",
        "chmod +x /home/root/.keyferry/.keyferry-xovi-autostart.sh.staged",
        "mkdir -p /home/root/.keyferry",
        "guard 7 s: mount -o remount,rw /",
        std::string("guard 12 s: place ") + app::AUTOSTART_SCRIPT_PATH,
        "guard 7 s: chmod +x /usr/lib/keyferry-xovi-autostart.sh",
        std::string("guard 12 s: place ") + app::AUTOSTART_SERVICE_PATH,
        "guard 7 s: mkdir -p /usr/lib/systemd/system/multi-user.target.wants",
        "guard 7 s: ln -sf /usr/lib/systemd/system/keyferry-xovi.service "
        "/usr/lib/systemd/system/multi-user.target.wants/keyferry-xovi.service",
        "guard 7 s: mount -o remount,ro /",
        "guard 7 s: truth",
        "guard ended",
        "rm -f /home/root/.keyferry/.keyferry-xovi-autostart.sh.staged",
        "rm -f /home/root/.keyferry/.keyferry-xovi.service.staged",
        "systemctl daemon-reload",
        // The interface is down from the rebuild until the activation; each
        // step is guarded for its own limit.
        "guard 7 s: rm -f /home/root/.keyferry/xovi-activation-attempts 2>/dev/null || true",
        "guard 152 s: bash /tmp/kf_rebuild.sh",
        "guard 92 s: bash /usr/lib/keyferry-xovi-autostart.sh",
        std::string("guard 12 s: ") + app::ACTIVATION_CHECK,
        "guard 7 s: truth",
        "guard ended",
        // Only a whole install counts as one.
        "mv -f " + D + "/.keyferry-files " + D + "/.keyferry-installed && sync",
    };
    // The rebuild script compared next waits at most 25 rounds of 4 seconds, 100 seconds in all,
    // which fits inside its guard of 152. It prints KF_OK only when both the hashtab file and the
    // saved line in the log are there.
    EXPECT_EQ(summarized(sim::commands()), expected);
    // The rebuild runs from a file that holds exactly the bounded script.
    EXPECT_EQ(
        readFile(host("/tmp/kf_rebuild.sh")),
        "HT=/home/root/xovi/exthome/qt-resource-rebuilder/hashtab; rm -f \"$HT\"; ( echo \"\" | bash "
        "/home/root/xovi/rebuild_hashtable >/tmp/kf_rb.log 2>&1 ) & i=0; while [ $i -lt 25 ]; do sleep 4; if "
        "[ "
        "-f \"$HT\" ] && grep -q \"Hashtab saved\" /tmp/kf_rb.log 2>/dev/null; then break; fi; i=$((i+1)); "
        "done; pkill -9 -f rebuild_hashtable 2>/dev/null; kill -9 $(pidof xochitl) 2>/dev/null; sleep 1; if "
        "[ "
        "-f \"$HT\" ] && grep -q \"Hashtab saved\" /tmp/kf_rb.log 2>/dev/null; then echo KF_OK; else echo "
        "KF_FAIL; fi");
    // Entries in a process environment are separated by zero bytes, so they are turned into lines
    // before the search. With no interface running the path has no process number, nothing is
    // found, and the answer is KF_XOVI_NO.
    EXPECT_EQ(
        std::string(app::ACTIVATION_CHECK),
        "sleep 4; XPID=$(pidof xochitl); if tr \"\\0\" \"\\n\" </proc/$XPID/environ 2>/dev/null | grep -q "
        "xovi.so; then echo KF_XOVI_OK; else echo KF_XOVI_NO; fi");
    EXPECT_TRUE(interfaceHasXovi());
}

// Between the two installs one file is altered and one is added that no payload contains. The
// first has to be replaced and the second has to vanish, which copying files over the old folder
// would not achieve.
TEST_F(NativeAppInstaller, InstallingTwiceOverwritesAndKeepsOneLink)
{
    makeReady();
    install();
    writeFile(host(dest("qml/main.qml")), "stale");
    writeFile(host(dest("old-file.txt")), "left by an earlier version");
    m_messages.clear();
    install();
    EXPECT_EQ(m_messages, READY_MESSAGES);
    EXPECT_EQ(readFile(host(dest("qml/main.qml"))), "content of main.qml\n");
    // The app's folder is replaced whole: nothing of the earlier one is left.
    EXPECT_FALSE(fs::exists(host(dest("old-file.txt"))));
    EXPECT_FALSE(fs::exists(host(app::APP_STAGING_DIR)));
    EXPECT_FALSE(fs::exists(host(app::APP_REPLACED_DIR)));
    EXPECT_TRUE(app::isInstalled(m_ssh));
    // One boot link of the autostart, beside the tablet's own.
    const auto links =
        fs::directory_iterator(host(fs::path(app::AUTOSTART_SYMLINK_PATH).parent_path().string()));
    EXPECT_EQ(std::count_if(fs::begin(links), fs::end(links),
                            [](const fs::directory_entry& link) {
                                return link.path().filename() ==
                                       fs::path(app::AUTOSTART_SYMLINK_PATH).filename();
                            }),
              1);
    EXPECT_TRUE(interfaceHasXovi());
}

// --- Prerequisites ---------------------------------------------------------------------

struct DownloadCase {
    const char* name;
    const char* file; // the served file that is spoilt
    bool missing;     // not served at all, rather than tampered
    const char* error;
    const char* notRunLog; // the downloaded script's log, which must stay empty
    const char* tempFile;
};

// Combines the fixture with a table, so each row runs on its own freshly stripped tablet.
class Downloads : public NativeAppInstaller, public testing::WithParamInterface<DownloadCase> {};

TEST_P(Downloads, ASpoiltDownloadRunsNothingAndLeavesNoFile)
{
    const auto& c = GetParam();
    // The simulated wget serves from this folder. SetUp() deletes it before the next test, so the
    // spoilt file goes no further.
    const auto served = host(std::string("/sim/state/wget/files/") + c.file);
    // The appended line changes the file's digest and would also create /home/root/owned if the
    // script ran, so a script run by mistake leaves a trace.
    if (c.missing)
        fs::remove(served);
    else
        writeFile(served, readFile(served) + "echo owned >/home/root/owned\n");
    EXPECT_EQ(failingInstall(), c.error);
    EXPECT_EQ(log(c.notRunLog), "");
    EXPECT_FALSE(fs::exists(host("/home/root/owned")));
    EXPECT_FALSE(fs::exists(host(c.tempFile)));
    // Proves that the download was tried. Without this, an install that stopped before it would
    // also leave empty logs and no file.
    EXPECT_TRUE(sent("wget -q -O " + std::string(c.tempFile)));
    expectTabletUsable();
}

// Missing and altered Entware files expect the same error, because both end in a failed check that
// Entware is there. The Vellum row passes through Entware and Python first.
INSTANTIATE_TEST_SUITE_P(
    Entware_And_Vellum, Downloads,
    testing::Values(DownloadCase{"TamperedEntware", "rmpp_entware.sh", false, "EntwareNotInstalled",
                                 "entware-installer", "/tmp/kf-entware-installer.sh"},
                    DownloadCase{"MissingEntware", "rmpp_entware.sh", true, "EntwareNotInstalled",
                                 "entware-installer", "/tmp/kf-entware-installer.sh"},
                    DownloadCase{"TamperedVellum", "bootstrap.sh", false, "VellumNotInstalled",
                                 "vellum-bootstrap", "/tmp/bootstrap.sh"}),
    CaseName());

struct PrerequisiteCase {
    const char* name;
    // Path below /sim/state of the file that steers one simulated tool; the next field is what is
    // written to it.
    const char* stateFile;
    const char* value;
    const char* error; // empty: the install completes
};

class Prerequisites : public NativeAppInstaller, public testing::WithParamInterface<PrerequisiteCase> {};

// What a tool reports does not settle the outcome; the check made afterwards does. A Python
// install that fails but leaves python3 in place therefore completes, while one that leaves
// nothing ends in an error.
TEST_P(Prerequisites, OnlyTheRecheckDecides)
{
    const auto& c = GetParam();
    state(c.stateFile, c.value);
    if (std::string(c.error).empty()) {
        install();
        EXPECT_EQ(m_messages.back(), "InstallComplete");
        EXPECT_TRUE(interfaceHasXovi());
    } else {
        EXPECT_EQ(failingInstall(), c.error);
        EXPECT_FALSE(app::isInstalled(m_ssh));
        expectTabletUsable();
    }
}

// A failing package list update has no error of its own: it shows up as PythonNotInstalled, the
// same as a failing install of python3.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, Prerequisites,
    testing::Values(
        PrerequisiteCase{"OpkgUpdateFails", "opkg/update", "fail", "PythonNotInstalled"},
        PrerequisiteCase{"Python3InstallFails", "opkg/install-python3", "fail", "PythonNotInstalled"},
        PrerequisiteCase{"Python3FailsButIsThere", "opkg/install-python3", "fail-but-installed", ""},
        PrerequisiteCase{"XoviNotAdded", "vellum/add-xovi", "fail", "XoviNotInstalled"},
        PrerequisiteCase{"AppLoadNotAdded", "vellum/add-appload", "fail", "AppLoadNotInstalled"},
        PrerequisiteCase{"AppLoadFoundOnlyByTheSecondRecheck", "vellum/add-appload", "named", ""}),
    CaseName());

TEST_F(NativeAppInstaller, AnOpkgOnTheSearchPathIsEnough)
{
    makeReady();
    // Removes the copy at the fixed path, so the probe "command -v opkg || test -x /opt/bin/opkg"
    // can succeed only by its first half.
    fs::remove(host("/opt/bin/opkg"));
    {
        const sim::WritableSystem writable;
        copyTool("/sim/tools/opkg", "/usr/local/bin/opkg");
    }
    // SetUp() does not clear /usr/local/bin/opkg, so the tool has to be removed on both ways out.
    // Otherwise later tests would find Entware on a tablet meant to be bare.
    try {
        install();
    } catch (...) {
        sim::removeSystemFile("/usr/local/bin/opkg");
        throw;
    }
    sim::removeSystemFile("/usr/local/bin/opkg");
    EXPECT_EQ(m_messages, READY_MESSAGES);
    EXPECT_FALSE(sent("wget"));
}

// --- Firmware --------------------------------------------------------------------------

struct FirmwareCase {
    const char* name;
    // What the simulated vellum prints for check-os. The verdict is read from this text.
    const char* checkOsOutput;
    bool refused;
    // Whether the install says that compatibility could not be confirmed. With both flags false
    // the firmware counts as confirmed and nothing is said.
    bool note;
};

class Firmware : public NativeAppInstaller, public testing::WithParamInterface<FirmwareCase> {};

TEST_P(Firmware, VellumsVerdictDecides)
{
    const auto& c = GetParam();
    makeReady();
    state("vellum/check-os", c.checkOsOutput);
    // A restarted interface would have another process number, so the same output afterwards shows
    // that a refusal left it running throughout.
    const std::string pidBefore = m_ssh.exec("pidof xochitl").out;
    const std::string note = "CompatibilityUnconfirmed " + OS_VERSION;
    if (c.refused) {
        EXPECT_EQ(failingInstall(), "FirmwareTooNewForXovi (" + OS_VERSION + ")");
        EXPECT_FALSE(app::isInstalled(m_ssh));
        EXPECT_FALSE(fs::exists(host(app::WATCHDOG_DROPIN_PATH)));
        EXPECT_EQ(m_ssh.exec("pidof xochitl").out, pidBefore); // the interface untouched
        expectTabletUsable();
        return;
    }
    install();
    EXPECT_EQ(std::count(m_messages.begin(), m_messages.end(), note), c.note ? 1 : 0);
    EXPECT_EQ(m_messages.back(), "InstallComplete");
}

// The wording is matched without regard to case, and the details matter: "none incompatible" is a
// confirmation although it contains "incompatible", and "Not Compatible" is a refusal although it
// contains "Compatible". Unclear or empty output lets the install go on, with the note.
INSTANTIATE_TEST_SUITE_P(
    Verdicts, Firmware,
    testing::Values(FirmwareCase{"Confirmed", "ALL Packages Are Compatible (none incompatible)\n", false,
                                 false},
                    FirmwareCase{"Incompatible", "xovi 0.3.0: INCOMPATIBLE with this OS\n", true, false},
                    FirmwareCase{"NotCompatible", "appload: Not Compatible\n", true, false},
                    FirmwareCase{"Unconfirmed", "checking... done\n", false, true},
                    FirmwareCase{"Silent", "", false, true}),
    CaseName());

TEST_F(NativeAppInstaller, NoFirmwareVersionSkipsTheCheckSilently)
{
    makeReady();
    const std::string stock = readFile(host("/etc/os-release"));
    // Leaves out IMG_VERSION, so there is no version to check. The real file goes back on both
    // ways out, because later tests expect the version and SetUp() does not restore it.
    sim::putSystemFile("/etc/os-release", "ID=codex\n");
    try {
        install();
    } catch (...) {
        sim::putSystemFile("/etc/os-release", stock);
        throw;
    }
    sim::putSystemFile("/etc/os-release", stock);
    EXPECT_EQ(m_messages, READY_MESSAGES);
    EXPECT_FALSE(sent("check-os"));
}

// --- Rebuild and activation ------------------------------------------------------------

struct RebuildCase {
    const char* name;
    // Tells the simulated rebuild how to behave. Written to xovi/rebuild below /sim/state.
    const char* mode;
    bool succeeds;
};

class Rebuild : public NativeAppInstaller, public testing::WithParamInterface<RebuildCase> {};

// A first failed attempt is retried once, and a second one ends the install. By then the app's
// files and the autostart are on the tablet, hence the Partial state.
TEST_P(Rebuild, TwoAttemptsAtMost)
{
    const auto& c = GetParam();
    makeReady();
    state("xovi/rebuild", c.mode);
    if (c.succeeds) {
        install();
        EXPECT_TRUE(interfaceHasXovi());
    } else {
        EXPECT_EQ(failingInstall(), REBUILD_FAILED);
        expectInterfaceStartedAfter("bash /tmp/kf_rebuild.sh");
        EXPECT_FALSE(interfaceHasXovi()); // the stock interface, started again
        // In "no-line" mode the hashtab file is written but the log lacks its line, so the file
        // may be there. In the other failing modes it has to be missing.
        EXPECT_FALSE(fs::exists(host(app::HASHTAB_PATH)) && std::string(c.mode) != "no-line");
        EXPECT_EQ(app::installState(m_ssh), app::InstallState::Partial);
        EXPECT_TRUE(fs::exists(host(app::AUTOSTART_SCRIPT_PATH)));
        expectTabletUsable();
    }
    // The simulated rebuild counts its runs here. Two are expected in every row, since the row
    // that succeeds does so on its second run.
    EXPECT_EQ(readFile(host("/sim/state/xovi/rebuild-runs")), "2\n");
    EXPECT_EQ(std::count(m_messages.begin(), m_messages.end(), REBUILDING), 1);
    EXPECT_EQ(std::count(m_messages.begin(), m_messages.end(), REBUILD_RETRY), 1);
    EXPECT_LT(std::find(m_messages.begin(), m_messages.end(), REBUILDING),
              std::find(m_messages.begin(), m_messages.end(), REBUILD_RETRY));
}

// A rebuild counts only with both signs of success, so the rows take away the file, the log line,
// or both by hanging.
INSTANTIATE_TEST_SUITE_P(Attempts, Rebuild,
                         testing::Values(RebuildCase{"HangsTwice", "hang", false},
                                         RebuildCase{"SucceedsOnTheSecondAttempt", "second", true},
                                         RebuildCase{"LineWithoutHashtab", "no-hashtab", false},
                                         RebuildCase{"HashtabWithoutLine", "no-line", false}),
                         CaseName());

// Why the installer runs the bounded rebuild from a file: "pkill -f" matches the
// shell whose command line holds "rebuild_hashtable", so as the command line
// itself the script kills its own shell before it prints a marker.
TEST_F(NativeAppInstaller, AsTheCommandLineItselfTheBoundedRebuildWouldKillItsOwnShell)
{
    makeReady();
    // Sends the script as the command itself. Searching for "KF_" covers both KF_OK and KF_FAIL;
    // neither is printed, although the hashtab is written before the shell is killed.
    const auto result = m_ssh.exec(app::BOUNDED_REBUILD, 150);
    EXPECT_EQ(result.out.find("KF_"), std::string::npos) << result.out;
    EXPECT_TRUE(fs::exists(host(app::HASHTAB_PATH))); // the rebuild itself went well
}

TEST_F(NativeAppInstaller, XoviNotSeenInTheInterfaceFailsTheInstallWithAStockInterfaceRunning)
{
    makeReady();
    // The activation runs and the interface starts, but without xovi.so in its environment. The
    // step that marks the app as installed is never reached, so the state stays Partial.
    state("xovi/start", "no-preload");
    EXPECT_EQ(failingInstall(), NOT_ACTIVATED);
    EXPECT_EQ(app::installState(m_ssh), app::InstallState::Partial);
    EXPECT_FALSE(interfaceHasXovi());
    expectTabletUsable();
}

TEST_F(NativeAppInstaller, AnActivationThatLeavesTheScreenDarkGetsTheInterfaceStartedBeforeTheError)
{
    makeReady();
    // An autostart script that does nothing. The rebuild has already killed the interface, so the
    // screen would stay dark if the installer did not start it before raising the error.
    writeFile(m_src->resources() / "keyferry-xovi-autostart.sh", "#!/bin/bash\nexit 0\n");
    EXPECT_EQ(failingInstall(), NOT_ACTIVATED);
    expectInterfaceStartedAfter(app::ACTIVATION_CHECK);
    expectTabletUsable();
}

TEST_F(NativeAppInstaller, TheAutostartGivesUpAfterThreeFailedAttemptsAndLeavesTheStockInterface)
{
    makeReady();
    // Takes the script shipped with the program, not the copy in m_src, because its own counting
    // is under test.
    m_ssh.uploadString(readFile(resourceBaseDir() / "resources" / "keyferry-xovi-autostart.sh"),
                       "/tmp/autostart.sh");
    const auto attempts = [&] { return m_ssh.exec(std::string("cat ") + app::ACTIVATION_ATTEMPTS_PATH).out; };
    state("xovi/start", "no-preload");
    // Each failed start adds one to the count and still ends with the stock interface running.
    for (const char* count : {"1\n", "2\n", "3\n"}) {
        m_ssh.exec("bash /tmp/autostart.sh", 90);
        EXPECT_EQ(attempts(), count);
        EXPECT_TRUE(interfaceRuns());
        EXPECT_FALSE(interfaceHasXovi());
    }
    // XOVI would load now, but the script has given up until the next install.
    fs::remove(host("/sim/state/xovi/start"));
    // With the log removed, an empty log after the next run proves that the script did not try
    // XOVI at all, and the count stays at 3.
    fs::remove(host("/sim/log/xovi.log"));
    m_ssh.exec("bash /tmp/autostart.sh", 90);
    EXPECT_EQ(attempts(), "3\n");
    EXPECT_EQ(log("xovi"), "");
    EXPECT_TRUE(interfaceRuns());

    // A steady start clears the count.
    m_ssh.exec(std::string("rm -f ") + app::ACTIVATION_ATTEMPTS_PATH);
    m_ssh.exec("bash /tmp/autostart.sh", 90);
    // Exit code 1 from test means that the file is not there. Comparing the exact number keeps
    // other failures, which give other codes, from passing as success.
    EXPECT_EQ(m_ssh.exec(std::string("test -e ") + app::ACTIVATION_ATTEMPTS_PATH).exitCode, 1);
    EXPECT_TRUE(interfaceHasXovi());
}

// --- Payload ---------------------------------------------------------------------------

TEST_F(NativeAppInstaller, AnIncompletePayloadIsRefusedBeforeTheTabletChanges)
{
    makeReady();
    for (const char* missing :
         {"resources.rcc", "backend/entry", "backend/service.py", "tools/generate_qmap.py"}) {
        // Builds a complete set of sources again, so exactly one file is missing in each round.
        m_src.emplace();
        fs::remove(m_src->payload() / missing);
        m_messages.clear();
        sim::clearCommands();
        // The error names the file's path on this computer. No step is told and no command is
        // sent, which shows that the payload is checked before the tablet is involved.
        EXPECT_EQ(failingInstall(), "AppFileMissing (" + (m_src->payload() / missing).string() + ")");
        EXPECT_TRUE(m_messages.empty()) << missing;
        EXPECT_TRUE(sim::commands().empty()) << missing;
    }
    EXPECT_EQ(app::installState(m_ssh), app::InstallState::Absent);
}

TEST_F(NativeAppInstaller, PayloadFilesArriveWithLfExceptTheResourceFile)
{
    makeReady();
    // Covers both line endings that are converted: CR LF becomes a single LF, and the lone CR in
    // the unit file below becomes an LF too.
    writeFile(m_src->payload() / "backend" / "main.py", "import sys\r\nprint(1)\r\n");
    writeFile(m_src->payload() / "qml" / "main.qml", "Item {\r\n}\r\n");
    writeFile(m_src->payload() / "tools" / "notes.txt", "not listed\r\n");
    writeFile(m_src->resources() / "xochitl-nowatchdog.conf", "[Service]\r\nWatchdogSec=0\rX=1\n");
    install();
    EXPECT_EQ(m_messages.back(), "InstallComplete");
    EXPECT_EQ(readFile(host(dest("backend/main.py"))), "import sys\nprint(1)\n");
    EXPECT_EQ(readFile(host(dest("qml/main.qml"))), "Item {\n}\n");
    // The length is given because the content holds a zero byte, where a plain literal would end.
    // The CR LF inside it has to survive, since this file is binary.
    EXPECT_EQ(readFile(host(dest("resources.rcc"))), std::string("qres\r\n\0\1", 8));
    EXPECT_FALSE(fs::exists(host(dest("tools/notes.txt"))));
    EXPECT_EQ(readFile(host(app::WATCHDOG_DROPIN_PATH)), "[Service]\nWatchdogSec=0\nX=1\n");
    EXPECT_TRUE(sim::isExecutable(dest("backend/entry")));
}

TEST_F(NativeAppInstaller, AnInstallCutShortOrSpoiltNeverCountsAsInstalled)
{
    makeReady();
    // Stopped after the upload: the folder is there, the install is not.
    writeFile(m_src->resources() / "rm-emergency-override.conf", "[Unit]\nWants=x\n");
    // The Wants= line makes the installer refuse this unit file, which happens after the app's
    // folder was put in place. The error text does not matter here; failingInstall() still reports
    // an install that goes through.
    failingInstall();
    EXPECT_TRUE(fs::exists(host(dest("manifest.json"))));
    EXPECT_FALSE(app::isInstalled(m_ssh));
    EXPECT_EQ(app::installState(m_ssh), app::InstallState::Partial);

    m_src.emplace();
    install();
    EXPECT_TRUE(app::isInstalled(m_ssh));
    // A file that is no longer what was sent.
    writeFile(host(dest("backend/main.py")), "content of main");
    EXPECT_EQ(app::installState(m_ssh), app::InstallState::Partial);
}

// The new files are gathered in a staging folder first, so cutting the link during the upload
// cannot touch the app that is already in place.
TEST_F(NativeAppInstaller, ALinkCutDuringTheUploadLeavesTheEarlierAppWhole)
{
    makeReady();
    install();
    const std::string before = readFile(host(dest("qml/main.qml")));
    writeFile(m_src->payload() / "qml" / "main.qml", "Item { id: newer }\n");
    const auto staged = host(std::string(app::APP_STAGING_DIR) + "/backend/main.py");
    // Collected before the second install starts, so these are the processes of the session it
    // will use.
    const auto sessions = sim::sessionPids();
    ASSERT_FALSE(sessions.empty());
    std::atomic<bool> done = false;
    // Polls every millisecond for the first staged backend file and then kills the session, which
    // puts the cut in the middle of the upload. The done flag, atomic because two threads use it,
    // ends the loop if that file never appears; otherwise join() would wait for ever.
    std::thread cutter([&] {
        while (!done && !fs::exists(staged))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!done)
            sim::killProcesses(sessions);
    });
    // Has to be an EXPECT: an ASSERT that failed would return with the thread still joinable, and
    // destroying such a thread ends the whole program.
    EXPECT_THROW(install(), std::exception);
    done = true;
    cutter.join();

    // The old session was killed, so the probes and the next install need a new one.
    m_ssh.connect(sim::host(), sim::password());
    EXPECT_EQ(readFile(host(dest("qml/main.qml"))), before);
    EXPECT_TRUE(app::isInstalled(m_ssh));
    m_messages.clear();
    install();
    EXPECT_EQ(readFile(host(dest("qml/main.qml"))), "Item { id: newer }\n");
    EXPECT_TRUE(app::isInstalled(m_ssh));
}

// --- Unit files with dependency directives ------------------------------------------------

struct ForbiddenCase {
    const char* name;
    const char* resource;
    const char* content;
    const char* directive;       // the one named in the refusal
    const char* firstNotWritten; // this file and everything after it is missing
};

class ForbiddenDirectives : public NativeAppInstaller, public testing::WithParamInterface<ForbiddenCase> {};

// The refusal stops the install at the offending group of files. Those placed by earlier steps
// stay, while that group and everything after it are missing.
TEST_P(ForbiddenDirectives, AreRefusedBeforeTheTabletChanges)
{
    const auto& c = GetParam();
    makeReady();
    writeFile(m_src->resources() / c.resource, c.content);
    const std::string failure = failingInstall();
    // Only the two ends of the message are checked: the error's name and the directive it reports
    // as its last argument.
    EXPECT_TRUE(failure.starts_with("PersistentWriteRefused (") &&
                failure.ends_with(std::string(", ") + c.directive + ")"))
        << failure;
    // Listed in the order in which the install places them. The flag in the loop turns false at
    // the first missing file and stays so: in the emergency row the watchdog file is expected and
    // the four after it are not.
    const std::vector<std::string> written = {app::WATCHDOG_DROPIN_PATH, app::EMERGENCY_DROPIN_PATH,
                                              app::AUTOSTART_SCRIPT_PATH, app::AUTOSTART_SERVICE_PATH,
                                              app::AUTOSTART_SYMLINK_PATH};
    bool expectPresent = true;
    for (const auto& p : written) {
        if (p == c.firstNotWritten)
            expectPresent = false;
        // The boot link points to a tablet path that need not exist on this computer, so a link
        // that can be read counts as present too.
        EXPECT_EQ(fs::exists(host(p)) || !sim::symlinkTarget(p).empty(), expectPresent) << p;
    }
    expectTabletUsable();
}

// The search is plain text: an empty After= is refused, and so is Requires= inside a longer word
// in a comment line. With After= above Wants= the refusal names Wants=, so the position in the
// file does not decide. A bad autostart unit also keeps the script from being written, as both go
// in together.
INSTANTIATE_TEST_SUITE_P(
    InEachUnitFile, ForbiddenDirectives,
    testing::Values(ForbiddenCase{"EmptyResetInWatchdogDropIn", "xochitl-nowatchdog.conf",
                                  "[Unit]\nAfter=\n[Service]\nWatchdogSec=0\n",
                                  "After=", app::WATCHDOG_DROPIN_PATH},
                    ForbiddenCase{"EarliestNamedInEmergencyOverride", "rm-emergency-override.conf",
                                  "[Unit]\nAfter=a.service\nWants=b.service\n",
                                  "Wants=", app::EMERGENCY_DROPIN_PATH},
                    ForbiddenCase{"InsideALongerWordInAutostartUnit", "keyferry-xovi.service",
                                  "[Unit]\n# XRequires=nothing\n[Service]\nExecStart=/bin/true\n",
                                  "Requires=", app::AUTOSTART_SCRIPT_PATH},
                    ForbiddenCase{"LastOfTheFiveInAutostartUnit", "keyferry-xovi.service",
                                  "[Unit]\nBindsTo=x\n", "BindsTo=", app::AUTOSTART_SCRIPT_PATH}),
    CaseName());

// Checks the unit files shipped with the program against the installer's own list, so a directive
// that would make every install fail is found without the simulator.
TEST(NativeAppResources, TheShippedUnitFilesHoldNoForbiddenDirective)
{
    for (const char* name :
         {"xochitl-nowatchdog.conf", "rm-emergency-override.conf", "keyferry-xovi.service"}) {
        const std::string text = readFile(resourceBaseDir() / "resources" / name);
        for (const char* directive : app::FORBIDDEN_DIRECTIVES)
            EXPECT_EQ(text.find(directive), std::string::npos) << name << " holds " << directive;
    }
}

// --- Uninstall -------------------------------------------------------------------------

const std::vector<std::string> UNINSTALL_MESSAGES = {"RemovingAppFiles", "RemovingCrashProtection",
                                                     "RemovingAutostart", "RestartingInterface",
                                                     "UninstallComplete"};

// Removing what is not there is no error: each step is still told and each command still sent.
TEST_F(NativeAppInstaller, UninstallOnATabletWithoutTheAppSucceeds)
{
    std::vector<std::string> said;
    app::uninstall(m_ssh, [&](const Status& status) { said.push_back(told(status)); });
    EXPECT_EQ(said, UNINSTALL_MESSAGES);
    const auto withMessages = sim::commands();
    const std::string D = app::DEST_DIR;
    // The installed marker goes first, and && lets the folders follow only after it. An uninstall
    // cut short then never leaves something that counts as installed.
    EXPECT_EQ(withMessages.front(), "rm -f " + D + "/.keyferry-installed && rm -rf " + D + " " +
                                        app::APP_STAGING_DIR + " " + app::APP_REPLACED_DIR);
    const std::vector<std::string> last(withMessages.end() - 3, withMessages.end());
    EXPECT_EQ(summarized(last), (std::vector<std::string>{std::string("guard 62 s: ") + app::STOCK_RESTART,
                                                          "guard 7 s: truth", "guard ended"}));
    EXPECT_EQ(std::count(withMessages.begin(), withMessages.end(), "systemctl daemon-reload"), 3);

    // Without a callback: the same commands, nothing said.
    sim::clearCommands();
    app::uninstall(m_ssh);
    // The raw commands are compared here, not the shortened ones, so the guard's wrapping has to
    // be the same in both runs as well.
    EXPECT_EQ(sim::commands(), withMessages);
    expectTabletUsable();
}

TEST_F(NativeAppInstaller, UninstallLeavesTheInterfaceRunningWithoutXovi)
{
    install();
    // Without XOVI loaded at this point, its absence after the uninstall would prove nothing, so
    // the test stops here if it is not.
    ASSERT_TRUE(interfaceHasXovi());
    app::uninstall(m_ssh);
    // Returned only once the interface is back, and XOVI's preload is gone with the app.
    EXPECT_TRUE(interfaceRuns());
    EXPECT_FALSE(interfaceHasXovi());
    EXPECT_FALSE(fs::exists(host("/run/systemd/system/xochitl.service.d/xovi.conf")));
    EXPECT_NE(log("xovi").find("stock"), std::string::npos);
    expectTabletUsable();
}

TEST_F(NativeAppInstaller, AnInterfaceThatKeepsXoviAfterTheUninstallIsSaid)
{
    // The uninstall removes the app's files before it finds XOVI still in the interface. The error
    // therefore reports a leftover and undoes nothing: the folder is gone and the interface runs.
    install();
    // Without XOVI's own switch back to stock, a restart keeps its preload.
    fs::remove(host(app::XOVI_STOCK_PATH));
    try {
        app::uninstall(m_ssh);
        ADD_FAILURE() << "the uninstall went through";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "RemovedXoviStillLoaded");
    }
    EXPECT_TRUE(interfaceRuns());
    EXPECT_FALSE(fs::exists(host(app::DEST_DIR)));
}

TEST_F(NativeAppInstaller, AFileThatCannotBeRemovedFailsTheUninstall)
{
    install();
    const auto stuck = host(dest("backend/config.py"));
    // The immutable attribute makes rm fail even for root. It has to be lifted before the second
    // uninstall, which then finishes the job.
    ASSERT_EQ(std::system(("chattr +i '" + stuck.string() + "'").c_str()), 0);
    try {
        app::uninstall(m_ssh);
        ADD_FAILURE() << "the uninstall went through";
    } catch (const std::runtime_error& e) {
        // rfind() with position 0 can match only at the start, so this tests the prefix and leaves
        // the rest of rm's message open.
        EXPECT_EQ(std::string(e.what()).rfind("AppNotRemoved: rm:", 0), 0u) << e.what();
    }
    std::system(("chattr -i '" + stuck.string() + "'").c_str());
    // Whatever is left no longer counts as installed.
    EXPECT_EQ(app::installState(m_ssh), app::InstallState::Partial);
    app::uninstall(m_ssh);
    EXPECT_EQ(app::installState(m_ssh), app::InstallState::Absent);
}

TEST_F(NativeAppInstaller, UninstallRemovesWhatTheInstallWroteAndKeepsTheTools)
{
    install();
    // A file from elsewhere in the emergency folder. The uninstall has to leave it and its folder
    // alone, while the watchdog folder, which holds nothing else, goes completely.
    sim::putSystemFile(std::string(app::EMERGENCY_DROPIN_DIR) + "/other.conf", "[Service]\n");
    app::uninstall(m_ssh);
    for (const char* p : {app::DEST_DIR, app::WATCHDOG_DROPIN_DIR, app::EMERGENCY_DROPIN_PATH,
                          app::AUTOSTART_SCRIPT_PATH, app::AUTOSTART_SERVICE_PATH})
        EXPECT_FALSE(fs::exists(host(p))) << p;
    EXPECT_EQ(sim::symlinkTarget(app::AUTOSTART_SYMLINK_PATH), "");
    EXPECT_TRUE(fs::exists(host(std::string(app::EMERGENCY_DROPIN_DIR) + "/other.conf")));
    EXPECT_TRUE(fs::exists(host("/home/root/xovi/xovi.so")));
    EXPECT_TRUE(fs::exists(host("/opt/bin/python3")));
    EXPECT_TRUE(fs::exists(host(app::HASHTAB_PATH)));
    EXPECT_FALSE(app::isInstalled(m_ssh));
    EXPECT_TRUE(rootReadOnly());
    // Opened after the read-only check, which it would upset, and held to the end of the test so
    // that the extra file's folder can be deleted.
    const sim::WritableSystem writable;
    fs::remove_all(host(app::EMERGENCY_DROPIN_DIR));
}

// --- Locating the payload, the probe, the download settings --------------------------------

TEST_F(NativeAppInstaller, AMissingPayloadFailsBeforeAnyMessageOrCommand)
{
    // With the payload folder gone the install fails before it tells a step or sends a command,
    // just as it does for a single missing file.
    fs::remove_all(m_src->payload());
    EXPECT_TRUE(failingInstall().starts_with("AppSourceMissing ("));
    EXPECT_TRUE(m_messages.empty());
    EXPECT_TRUE(sim::commands().empty());
}

// The folder has to exist: the call throws while it is missing and returns its path once it has
// been created.
TEST(NativeAppRoot, IsTheNativeappFolderOfTheProgramsData)
{
    QTemporaryDir data;
    const fs::path dir = data.path().toStdString();
    EXPECT_THROW(app::nativeAppRoot(dir), std::runtime_error);
    fs::create_directories(dir / "nativeapp");
    EXPECT_EQ(app::nativeAppRoot(dir), dir / "nativeapp");
}

TEST(NativeAppProbe, IsFalseWithoutASession)
{
    test::TempHome home;
    // Never connected. The probe has to answer false here and not throw.
    SSHClient ssh{config::knownHostsFile()};
    EXPECT_FALSE(app::isInstalled(ssh));
}

TEST(NativeAppDownloads, TheSettingsMakeAValidCommandAndBadOnesAreRefused)
{
    // The built-in addresses and digests have to pass the same checks as any other settings.
    EXPECT_NO_THROW(app::verifiedDownloadCommand(app::InstallSources{}.entware, "/tmp/a.sh"));
    EXPECT_NO_THROW(app::verifiedDownloadCommand(app::InstallSources{}.vellum, "/tmp/bootstrap.sh"));
    const std::string digest(64, 'a');
    // Each row breaks one rule: plain http, a quote that would end the quoted address in the
    // command, a digest of 63 characters instead of 64, and a letter that is not hexadecimal.
    for (const app::Download& bad : {app::Download{"http://example.org/x.sh", digest},
                                     app::Download{"https://example.org/x.sh'; reboot; '", digest},
                                     app::Download{"https://example.org/x.sh", digest.substr(1)},
                                     app::Download{"https://example.org/x.sh", std::string(64, 'g')}})
        EXPECT_THROW(app::verifiedDownloadCommand(bad, "/tmp/x.sh"), std::invalid_argument) << bad.url;
}

TEST(NativeAppShellWord, AFirmwareVersionGoesIntoACommandAsOneInertWord)
{
    // A word of harmless characters stays bare and anything else goes into single quotes, where
    // the shell expands nothing. A quote inside closes the quoting, adds an escaped quote and
    // opens it again, so $(reboot)'x becomes '$(reboot)'\''x'.
    EXPECT_EQ(app::shellWord("3.22.4.2"), "3.22.4.2");
    EXPECT_EQ(app::shellWord("3.2; reboot"), "'3.2; reboot'");
    EXPECT_EQ(app::shellWord("$(reboot)'x"), "'$(reboot)'\\''x'");
}

} // namespace
} // namespace keyferry
