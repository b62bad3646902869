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

#include <chrono>
#include <thread>

#include <sys/stat.h>

#include <algorithm>
#include <optional>

namespace keyferry {
namespace {

namespace sim = test::sim;
namespace app = native_app_installer;
using test::read_file;
using test::write_file;
namespace fs = std::filesystem;

const std::string ENV = "export PATH=/opt/bin:/opt/sbin:/home/root/.vellum/bin:$PATH; ";
const std::string REBUILDING =
    "Rebuilding interface resources (~1-2 min; screen will flicker \u2014 please wait)...";
const std::string REBUILD_RETRY =
    "Rebuilding interface resources (~1-2 min; screen will flicker \u2014 please wait) \u2014 retrying...";
const std::string REBUILD_FAILED =
    "Couldn't rebuild the interface resources \u2014 xochitl kept hanging during the rebuild. Stopped before "
    "activation so the device isn't left in a bad state; your Bluetooth keyboard service is unaffected. "
    "Please try "
    "the install again.";
const std::string NOT_ACTIVATED =
    "XOVI didn't activate after install, so KeyFerry may not appear in the menu. Try "
    "rebooting the Move and reinstalling.";
const std::string OS_VERSION = "3.22.4.2"; // the simulated Move's IMG_VERSION

const std::vector<std::string> READY_MESSAGES = {"Checking prerequisites...",
                                                 "Updating components for current firmware...",
                                                 "Restoring system modifications...",
                                                 "Uploading app files...",
                                                 "Installing crash protection...",
                                                 "Setting up boot autostart...",
                                                 REBUILDING,
                                                 "Activating KeyFerry...",
                                                 "Install complete"};

// Names each case of a table by its `name` field.
struct CaseName {
    template <class Case> std::string operator()(const testing::TestParamInfo<Case>& c) const
    {
        return c.param.name;
    }
};

fs::path host(const std::string& tablet_path)
{
    return sim::path(tablet_path);
}

bool is_executable(const fs::path& p)
{
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && (st.st_mode & S_IXUSR);
}

void copy_tool(const std::string& from, const std::string& to)
{
    fs::create_directories(host(to).parent_path());
    fs::copy_file(host(from), host(to), fs::copy_options::overwrite_existing);
}

using test::AppSources;

class NativeAppInstaller : public testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_SIM();
        ssh.connect(sim::host(), sim::password());
        // A bare tablet, running its stock interface.
        for (const char* p :
             {"/opt/bin", "/home/root/.vellum", "/home/root/xovi", "/home/root/.keyferry",
              app::WATCHDOG_DROPIN_DIR, app::EMERGENCY_DROPIN_DIR, app::AUTOSTART_SERVICE_PATH,
              app::AUTOSTART_SYMLINK_PATH, app::AUTOSTART_SCRIPT_PATH, "/sim/state/opkg", "/sim/state/vellum",
              "/sim/state/xovi", "/sim/state/wget", "/sim/state/systemctl", "/tmp/kf-entware-installer.sh",
              "/tmp/bootstrap.sh", "/tmp/kf_rb.log"})
            fs::remove_all(host(p));
        for (const char* log : {"opkg", "vellum", "xovi", "wget", "entware-installer", "vellum-bootstrap"})
            fs::remove(host(std::string("/sim/log/") + log + ".log"));
        // Tablet waits 100 times shorter: the scripts keep their real waits.
        write_file(host("/sim/state/sleep/scale"), "0.01\n");
        ssh.exec("rm -f /run/systemd/system/xochitl.service.d/xovi.conf; systemctl restart xochitl");
        src.emplace();
        sim::clear_commands();
    }

    void TearDown() override
    {
        if (!sim::available())
            return;
        fs::remove(host("/sim/state/sleep/scale"));
        ssh.exec("rm -f /run/systemd/system/xochitl.service.d/xovi.conf; systemctl restart xochitl");
    }

    // Every prerequisite in place, as a previous install leaves them.
    void make_ready()
    {
        copy_tool("/sim/tools/opkg", "/opt/bin/opkg");
        copy_tool("/sim/tools/python3", "/opt/bin/python3");
        copy_tool("/sim/tools/vellum", "/home/root/.vellum/bin/vellum");
        ssh.exec("/usr/local/bin/vellum add xovi && /usr/local/bin/vellum add appload");
        fs::remove(host("/sim/log/vellum.log"));
        sim::clear_commands();
    }

    void state(const std::string& tool_and_name, const std::string& value)
    {
        write_file(host("/sim/state/" + tool_and_name), value);
    }

    void install()
    {
        app::install(
            ssh, [this](const std::string& m) { messages.push_back(m); }, src->sources);
    }

    // The error text of an install that must fail.
    std::string failing_install()
    {
        try {
            install();
        } catch (const std::exception& e) {
            return e.what();
        }
        ADD_FAILURE() << "the install did not fail";
        return {};
    }

    bool interface_runs() { return ssh.exec("pidof xochitl").exit_code == 0; }
    bool interface_has_xovi()
    {
        return ssh.exec(app::ACTIVATION_CHECK, 20).out.find("KF_XOVI_OK") != std::string::npos;
    }
    bool root_read_only() { return ssh.exec("touch /usr/lib/kf-probe").exit_code != 0; }

    // What every failing install must leave: a screen and a read-only root.
    void expect_tablet_usable()
    {
        EXPECT_TRUE(root_read_only());
        EXPECT_TRUE(interface_runs());
    }

    static std::string log(const std::string& tool)
    {
        const auto p = host("/sim/log/" + tool + ".log");
        return fs::exists(p) ? read_file(p) : std::string();
    }

    static bool sent(const std::string& part)
    {
        const auto cmds = sim::commands();
        return std::any_of(cmds.begin(), cmds.end(),
                           [&](const std::string& c) { return c.find(part) != std::string::npos; });
    }
    // What a failed step left to do: the interface started, then, with the
    // tablet found whole, the guard over the rebuild and activation ended.
    static void expect_interface_started_after(const std::string& failed_command)
    {
        const auto cmds = sim::commands();
        const auto failed = std::find(cmds.rbegin(), cmds.rend(), failed_command);
        ASSERT_NE(failed, cmds.rend()) << failed_command;
        const std::vector<std::string> after(cmds.end() - (failed - cmds.rbegin()), cmds.end());
        ASSERT_FALSE(after.empty());
        EXPECT_EQ(after.front(), "systemctl start xochitl.service");
        EXPECT_EQ(after.back(), std::string("systemctl stop ") + GUARD_UNIT + ".timer");
    }

    test::TempHome home;
    SSHClient ssh{config::KNOWN_HOSTS_FILE()};
    std::optional<AppSources> src; // made once the tablet is bare
    std::vector<std::string> messages;
};

// The commands, with the tablet guard's and the file placement's long ones
// named by what they do: "guard N s", "guard ended", "truth", "place PATH".
std::vector<std::string> summarized(const std::vector<std::string>& commands)
{
    const std::string guard =
        std::string("systemctl stop ") + GUARD_UNIT + ".timer " + GUARD_UNIT + ".service";
    std::vector<std::string> out;
    for (const auto& c : commands) {
        if (c.starts_with(guard)) {
            const auto at = c.find("--on-active=") + 12;
            out.push_back("guard " + c.substr(at, c.find(' ', at) - at) + " s");
        } else if (c == std::string("systemctl stop ") + GUARD_UNIT + ".timer") {
            out.push_back("guard ended");
        } else if (c.starts_with("systemctl is-active xochitl >/dev/null && echo interface=active")) {
            out.push_back("truth");
        } else if (c.starts_with("cp /home/root/.keyferry/.") && c.find(" && mv -f ") != std::string::npos) {
            const auto temp = c.find(" && mv -f ") + 10;
            const auto to = c.find(' ', temp) + 1;
            out.push_back("place " + c.substr(to, c.find(' ', to) - to));
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string dest(const std::string& relative)
{
    return std::string(app::DEST_DIR) + "/" + relative;
}

// --- Whole installs ------------------------------------------------------------------

TEST_F(NativeAppInstaller, ABareTabletGetsEveryPrerequisiteInOrderThenTheApp)
{
    install();
    std::vector<std::string> expected = {
        "Checking prerequisites...", "Installing entware (package manager)...",
        "Installing Python 3...",    "Installing Vellum...",
        "Installing XOVI...",        "Installing AppLoad..."};
    expected.insert(expected.end(), READY_MESSAGES.begin() + 1, READY_MESSAGES.end());
    EXPECT_EQ(messages, expected);

    EXPECT_EQ(log("entware-installer"), "--force\n");
    EXPECT_EQ(log("vellum-bootstrap"), "\n");
    EXPECT_EQ(log("opkg"), "update\ninstall python3\n");
    EXPECT_EQ(log("vellum"), "add xovi\nadd appload\nupgrade\nupgrade read: y\ncheck-os " + OS_VERSION +
                                 "\nreenable\nreenable read: y\n");
    // The downloads' temporary files are gone.
    EXPECT_FALSE(fs::exists(host("/tmp/kf-entware-installer.sh")));
    EXPECT_FALSE(fs::exists(host("/tmp/bootstrap.sh")));
    EXPECT_EQ(sim::commands()[1],
              "rm -f /tmp/kf-entware-installer.sh; trap 'rm -f /tmp/kf-entware-installer.sh' "
              "EXIT; wget -q -O /tmp/kf-entware-installer.sh '" +
                  std::string(app::ENTWARE_INSTALLER_URL) +
                  "' && [ \"$(sha256sum /tmp/kf-entware-installer.sh | cut -d' ' -f1)\" = " +
                  src->sources.entware.sha256 + " ] && bash /tmp/kf-entware-installer.sh --force");

    // Everything in place, and the interface runs with XOVI.
    EXPECT_TRUE(app::is_installed(ssh));
    EXPECT_EQ(read_file(host(dest("qml/components/Card.qml"))), "content of Card.qml\n");
    EXPECT_TRUE(is_executable(host(dest("backend/entry"))));
    EXPECT_EQ(read_file(host(app::WATCHDOG_DROPIN_PATH)),
              read_file(src->resources() / "xochitl-nowatchdog.conf"));
    EXPECT_EQ(read_file(host(app::EMERGENCY_DROPIN_PATH)),
              read_file(src->resources() / "rm-emergency-override.conf"));
    EXPECT_EQ(read_file(host(app::AUTOSTART_SERVICE_PATH)),
              read_file(src->resources() / "keyferry-xovi.service"));
    EXPECT_TRUE(is_executable(host(app::AUTOSTART_SCRIPT_PATH)));
    EXPECT_EQ(fs::read_symlink(host(app::AUTOSTART_SYMLINK_PATH)), app::AUTOSTART_SERVICE_PATH);
    EXPECT_TRUE(fs::exists(host(app::HASHTAB_PATH)));
    EXPECT_FALSE(fs::exists(host(app::ACTIVATION_ATTEMPTS_PATH))); // a steady start clears the count
    EXPECT_TRUE(interface_has_xovi());
    EXPECT_TRUE(root_read_only());
}

TEST_F(NativeAppInstaller, AReadyTabletGetsOnlyTheAppWithTheseCommandsInThisOrder)
{
    make_ready();
    install();
    EXPECT_EQ(messages, READY_MESSAGES);
    const std::string D = app::DEST_DIR;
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
        "mkdir -p " + D + "/backend",
        "mkdir -p " + D + "/qml",
        "mkdir -p " + D + "/qml/components",
        "mkdir -p " + D + "/resources",
        "mkdir -p " + D + "/tools",
        "mkdir -p " + D,
        "chmod +x " + D + "/backend/entry",
        // Each file for / is sent ahead to the home folder, then copied into
        // place inside the read-write bracket, under the tablet guard.
        "mkdir -p /home/root/.keyferry",
        "guard 90 s",
        "mount -o remount,rw /",
        "mkdir -p /usr/lib/systemd/system/xochitl.service.d",
        std::string("place ") + app::WATCHDOG_DROPIN_PATH,
        "mount -o remount,ro /",
        "truth",
        "guard ended",
        "rm -f /home/root/.keyferry/.zz-keyferry-overrides.conf.staged",
        "systemctl daemon-reload",
        "mkdir -p /home/root/.keyferry",
        "guard 90 s",
        "mount -o remount,rw /",
        "mkdir -p /usr/lib/systemd/system/rm-emergency.service.d",
        std::string("place ") + app::EMERGENCY_DROPIN_PATH,
        "mount -o remount,ro /",
        "truth",
        "guard ended",
        "rm -f /home/root/.keyferry/.zz-keyferry.conf.staged",
        "systemctl daemon-reload",
        "mkdir -p /home/root/.keyferry",
        "chmod +x /home/root/.keyferry/.keyferry-xovi-autostart.sh.staged",
        "mkdir -p /home/root/.keyferry",
        "guard 90 s",
        "mount -o remount,rw /",
        std::string("place ") + app::AUTOSTART_SCRIPT_PATH,
        "chmod +x /usr/lib/keyferry-xovi-autostart.sh",
        std::string("place ") + app::AUTOSTART_SERVICE_PATH,
        "mkdir -p /usr/lib/systemd/system/multi-user.target.wants",
        "ln -sf /usr/lib/systemd/system/keyferry-xovi.service "
        "/usr/lib/systemd/system/multi-user.target.wants/keyferry-xovi.service",
        "mount -o remount,ro /",
        "truth",
        "guard ended",
        "rm -f /home/root/.keyferry/.keyferry-xovi-autostart.sh.staged",
        "rm -f /home/root/.keyferry/.keyferry-xovi.service.staged",
        "systemctl daemon-reload",
        // The interface is down from the rebuild until the activation.
        "guard 540 s",
        "bash /tmp/kf_rebuild.sh",
        "rm -f /home/root/.keyferry/xovi-activation-attempts 2>/dev/null || true",
        "bash /usr/lib/keyferry-xovi-autostart.sh",
        app::ACTIVATION_CHECK,
        "truth",
        "guard ended",
    };
    EXPECT_EQ(summarized(sim::commands()), expected);
    // The rebuild runs from a file that holds exactly the bounded script.
    EXPECT_EQ(
        read_file(host("/tmp/kf_rebuild.sh")),
        "HT=/home/root/xovi/exthome/qt-resource-rebuilder/hashtab; rm -f \"$HT\"; ( echo \"\" | bash "
        "/home/root/xovi/rebuild_hashtable >/tmp/kf_rb.log 2>&1 ) & i=0; while [ $i -lt 25 ]; do sleep 4; if "
        "[ "
        "-f \"$HT\" ] && grep -q \"Hashtab saved\" /tmp/kf_rb.log 2>/dev/null; then break; fi; i=$((i+1)); "
        "done; pkill -9 -f rebuild_hashtable 2>/dev/null; kill -9 $(pidof xochitl) 2>/dev/null; sleep 1; if "
        "[ "
        "-f \"$HT\" ] && grep -q \"Hashtab saved\" /tmp/kf_rb.log 2>/dev/null; then echo KF_OK; else echo "
        "KF_FAIL; fi");
    EXPECT_EQ(
        std::string(app::ACTIVATION_CHECK),
        "sleep 4; XPID=$(pidof xochitl); if tr \"\\0\" \"\\n\" </proc/$XPID/environ 2>/dev/null | grep -q "
        "xovi.so; then echo KF_XOVI_OK; else echo KF_XOVI_NO; fi");
    EXPECT_TRUE(interface_has_xovi());
}

TEST_F(NativeAppInstaller, InstallingTwiceOverwritesAndKeepsOneLink)
{
    make_ready();
    install();
    write_file(host(dest("qml/main.qml")), "stale");
    write_file(host(dest("old-file.txt")), "left by an earlier version");
    messages.clear();
    install();
    EXPECT_EQ(messages, READY_MESSAGES);
    EXPECT_EQ(read_file(host(dest("qml/main.qml"))), "content of main.qml\n");
    EXPECT_TRUE(fs::exists(host(dest("old-file.txt"))));
    EXPECT_EQ(std::distance(fs::directory_iterator(host("/usr/lib/systemd/system/multi-user.target.wants")),
                            fs::directory_iterator()),
              1);
    EXPECT_TRUE(interface_has_xovi());
}

// --- Prerequisites ---------------------------------------------------------------------

struct DownloadCase {
    const char* name;
    const char* file; // the served file that is spoilt
    bool missing;     // not served at all, rather than tampered
    const char* error;
    const char* not_run_log; // the downloaded script's log, which must stay empty
    const char* temp_file;
};

class Downloads : public NativeAppInstaller, public testing::WithParamInterface<DownloadCase> {};

TEST_P(Downloads, ASpoiltDownloadRunsNothingAndLeavesNoFile)
{
    const auto& c = GetParam();
    const auto served = host(std::string("/sim/state/wget/files/") + c.file);
    if (c.missing)
        fs::remove(served);
    else
        write_file(served, read_file(served) + "echo owned >/home/root/owned\n");
    EXPECT_EQ(failing_install(), c.error);
    EXPECT_EQ(log(c.not_run_log), "");
    EXPECT_FALSE(fs::exists(host("/home/root/owned")));
    EXPECT_FALSE(fs::exists(host(c.temp_file)));
    EXPECT_TRUE(sent("wget -q -O " + std::string(c.temp_file)));
    expect_tablet_usable();
}

INSTANTIATE_TEST_SUITE_P(
    Entware_And_Vellum, Downloads,
    testing::Values(DownloadCase{"TamperedEntware", "rmpp_entware.sh", false, "entware install failed",
                                 "entware-installer", "/tmp/kf-entware-installer.sh"},
                    DownloadCase{"MissingEntware", "rmpp_entware.sh", true, "entware install failed",
                                 "entware-installer", "/tmp/kf-entware-installer.sh"},
                    DownloadCase{"TamperedVellum", "bootstrap.sh", false, "Vellum install failed",
                                 "vellum-bootstrap", "/tmp/bootstrap.sh"}),
    CaseName());

struct PrerequisiteCase {
    const char* name;
    const char* state_file;
    const char* value;
    const char* error; // empty: the install completes
};

class Prerequisites : public NativeAppInstaller, public testing::WithParamInterface<PrerequisiteCase> {};

TEST_P(Prerequisites, OnlyTheRecheckDecides)
{
    const auto& c = GetParam();
    state(c.state_file, c.value);
    if (std::string(c.error).empty()) {
        install();
        EXPECT_EQ(messages.back(), "Install complete");
        EXPECT_TRUE(interface_has_xovi());
    } else {
        EXPECT_EQ(failing_install(), c.error);
        EXPECT_FALSE(app::is_installed(ssh));
        expect_tablet_usable();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, Prerequisites,
    testing::Values(
        PrerequisiteCase{"OpkgUpdateFails", "opkg/update", "fail", "Python 3 install failed"},
        PrerequisiteCase{"Python3InstallFails", "opkg/install-python3", "fail", "Python 3 install failed"},
        PrerequisiteCase{"Python3FailsButIsThere", "opkg/install-python3", "fail-but-installed", ""},
        PrerequisiteCase{"XoviNotAdded", "vellum/add-xovi", "fail", "XOVI install failed"},
        PrerequisiteCase{"AppLoadNotAdded", "vellum/add-appload", "fail", "AppLoad install failed"},
        PrerequisiteCase{"AppLoadFoundOnlyByTheSecondRecheck", "vellum/add-appload", "named", ""}),
    CaseName());

TEST_F(NativeAppInstaller, AnOpkgOnTheSearchPathIsEnough)
{
    make_ready();
    fs::remove(host("/opt/bin/opkg"));
    copy_tool("/sim/tools/opkg", "/usr/local/bin/opkg");
    try {
        install();
    } catch (...) {
        fs::remove(host("/usr/local/bin/opkg"));
        throw;
    }
    fs::remove(host("/usr/local/bin/opkg"));
    EXPECT_EQ(messages, READY_MESSAGES);
    EXPECT_FALSE(sent("wget"));
}

// --- Firmware --------------------------------------------------------------------------

struct FirmwareCase {
    const char* name;
    const char* check_os_output;
    bool refused;
    bool note;
};

class Firmware : public NativeAppInstaller, public testing::WithParamInterface<FirmwareCase> {};

TEST_P(Firmware, VellumsVerdictDecides)
{
    const auto& c = GetParam();
    make_ready();
    state("vellum/check-os", c.check_os_output);
    const std::string pid_before = ssh.exec("pidof xochitl").out;
    const std::string note =
        "Note: couldn't confirm " + OS_VERSION + " compatibility; the rebuild step verifies it.";
    if (c.refused) {
        EXPECT_EQ(failing_install(),
                  "XOVI/AppLoad don't support firmware " + OS_VERSION +
                      " yet, so the on-device app can't be installed safely right now. Your "
                      "Bluetooth keyboard still works \u2014 try the native app again once XOVI "
                      "adds " +
                      OS_VERSION + " support.");
        EXPECT_FALSE(app::is_installed(ssh));
        EXPECT_FALSE(fs::exists(host(app::WATCHDOG_DROPIN_PATH)));
        EXPECT_EQ(ssh.exec("pidof xochitl").out, pid_before); // the interface untouched
        expect_tablet_usable();
        return;
    }
    install();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), note), c.note ? 1 : 0);
    EXPECT_EQ(messages.back(), "Install complete");
}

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
    make_ready();
    const auto os_release = host("/etc/os-release");
    const std::string stock = read_file(os_release);
    write_file(os_release, "ID=codex\n");
    try {
        install();
    } catch (...) {
        write_file(os_release, stock);
        throw;
    }
    write_file(os_release, stock);
    EXPECT_EQ(messages, READY_MESSAGES);
    EXPECT_FALSE(sent("check-os"));
}

// --- Rebuild and activation ------------------------------------------------------------

struct RebuildCase {
    const char* name;
    const char* mode;
    bool succeeds;
};

class Rebuild : public NativeAppInstaller, public testing::WithParamInterface<RebuildCase> {};

TEST_P(Rebuild, TwoAttemptsAtMost)
{
    const auto& c = GetParam();
    make_ready();
    state("xovi/rebuild", c.mode);
    if (c.succeeds) {
        install();
        EXPECT_TRUE(interface_has_xovi());
    } else {
        EXPECT_EQ(failing_install(), REBUILD_FAILED);
        expect_interface_started_after("bash /tmp/kf_rebuild.sh");
        EXPECT_FALSE(interface_has_xovi()); // the stock interface, started again
        EXPECT_FALSE(fs::exists(host(app::HASHTAB_PATH)) && std::string(c.mode) != "no-line");
        EXPECT_TRUE(app::is_installed(ssh));
        EXPECT_TRUE(fs::exists(host(app::AUTOSTART_SCRIPT_PATH)));
        expect_tablet_usable();
    }
    EXPECT_EQ(read_file(host("/sim/state/xovi/rebuild-runs")), "2\n");
    EXPECT_EQ(std::count(messages.begin(), messages.end(), REBUILDING), 1);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), REBUILD_RETRY), 1);
    EXPECT_LT(std::find(messages.begin(), messages.end(), REBUILDING),
              std::find(messages.begin(), messages.end(), REBUILD_RETRY));
}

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
    make_ready();
    const auto result = ssh.exec(app::BOUNDED_REBUILD, 150);
    EXPECT_EQ(result.out.find("KF_"), std::string::npos) << result.out;
    EXPECT_TRUE(fs::exists(host(app::HASHTAB_PATH))); // the rebuild itself went well
}

TEST_F(NativeAppInstaller, XoviNotSeenInTheInterfaceFailsTheInstallWithAStockInterfaceRunning)
{
    make_ready();
    state("xovi/start", "no-preload");
    EXPECT_EQ(failing_install(), NOT_ACTIVATED);
    EXPECT_TRUE(app::is_installed(ssh));
    EXPECT_FALSE(interface_has_xovi());
    expect_tablet_usable();
}

TEST_F(NativeAppInstaller, AnActivationThatLeavesTheScreenDarkGetsTheInterfaceStartedBeforeTheError)
{
    make_ready();
    write_file(src->resources() / "keyferry-xovi-autostart.sh", "#!/bin/bash\nexit 0\n");
    EXPECT_EQ(failing_install(), NOT_ACTIVATED);
    expect_interface_started_after(app::ACTIVATION_CHECK);
    expect_tablet_usable();
}

TEST_F(NativeAppInstaller, TheAutostartGivesUpAfterThreeFailedAttemptsAndLeavesTheStockInterface)
{
    make_ready();
    ssh.upload_string(read_file(resource_base_dir() / "resources" / "keyferry-xovi-autostart.sh"),
                      "/tmp/autostart.sh");
    const auto attempts = [&] { return ssh.exec(std::string("cat ") + app::ACTIVATION_ATTEMPTS_PATH).out; };
    state("xovi/start", "no-preload");
    for (const char* count : {"1\n", "2\n", "3\n"}) {
        ssh.exec("bash /tmp/autostart.sh", 90);
        EXPECT_EQ(attempts(), count);
        EXPECT_TRUE(interface_runs());
        EXPECT_FALSE(interface_has_xovi());
    }
    // XOVI would load now, but the script has given up until the next install.
    fs::remove(host("/sim/state/xovi/start"));
    fs::remove(host("/sim/log/xovi.log"));
    ssh.exec("bash /tmp/autostart.sh", 90);
    EXPECT_EQ(attempts(), "3\n");
    EXPECT_EQ(log("xovi"), "");
    EXPECT_TRUE(interface_runs());

    // A steady start clears the count.
    ssh.exec(std::string("rm -f ") + app::ACTIVATION_ATTEMPTS_PATH);
    ssh.exec("bash /tmp/autostart.sh", 90);
    EXPECT_EQ(ssh.exec(std::string("test -e ") + app::ACTIVATION_ATTEMPTS_PATH).exit_code, 1);
    EXPECT_TRUE(interface_has_xovi());
}

// --- Payload ---------------------------------------------------------------------------

TEST_F(NativeAppInstaller, APayloadWithoutResourceFileStopsAfterTheFoldersAndManifest)
{
    make_ready();
    const fs::path rcc = src->payload() / "resources.rcc";
    fs::remove(rcc);
    EXPECT_EQ(failing_install(), "Missing " + rcc.string() + " -- run `./build.sh` in nativeapp/ first");
    std::vector<std::string> on_tablet;
    for (const auto& entry : fs::recursive_directory_iterator(host(app::DEST_DIR)))
        on_tablet.push_back(fs::relative(entry.path(), host(app::DEST_DIR)).string());
    std::sort(on_tablet.begin(), on_tablet.end());
    EXPECT_EQ(on_tablet, (std::vector<std::string>{"backend", "manifest.json", "qml", "qml/components",
                                                   "resources", "tools"}));
    EXPECT_EQ(messages.back(), "Uploading app files...");
    expect_tablet_usable();
}

TEST_F(NativeAppInstaller, PayloadFilesArriveWithLfExceptTheResourceFileAndEntryMayBeMissing)
{
    make_ready();
    fs::remove(src->payload() / "backend" / "entry");
    write_file(src->payload() / "backend" / "main.py", "import sys\r\nprint(1)\r\n");
    write_file(src->payload() / "qml" / "main.qml", "Item {\r\n}\r\n");
    write_file(src->payload() / "tools" / "notes.txt", "not listed\r\n");
    write_file(src->resources() / "xochitl-nowatchdog.conf", "[Service]\r\nWatchdogSec=0\rX=1\n");
    install();
    EXPECT_EQ(messages.back(), "Install complete");
    EXPECT_EQ(read_file(host(dest("backend/main.py"))), "import sys\nprint(1)\n");
    EXPECT_EQ(read_file(host(dest("qml/main.qml"))), "Item {\n}\n");
    EXPECT_EQ(read_file(host(dest("resources.rcc"))), std::string("qres\r\n\0\1", 8));
    EXPECT_FALSE(fs::exists(host(dest("tools/notes.txt"))));
    EXPECT_EQ(read_file(host(app::WATCHDOG_DROPIN_PATH)), "[Service]\nWatchdogSec=0\nX=1\n");
    // No entry: everything else arrives, and its chmod fails unseen.
    EXPECT_FALSE(fs::exists(host(dest("backend/entry"))));
    EXPECT_TRUE(fs::exists(host(dest("backend/config.py"))));
    EXPECT_TRUE(sent("chmod +x " + dest("backend/entry")));
}

// --- Unit files with dependency directives ------------------------------------------------

struct ForbiddenCase {
    const char* name;
    const char* resource;
    const char* content;
    const char* error;
    const char* first_not_written; // this file and everything after it is missing
};

class ForbiddenDirectives : public NativeAppInstaller, public testing::WithParamInterface<ForbiddenCase> {};

TEST_P(ForbiddenDirectives, AreRefusedBeforeTheTabletChanges)
{
    const auto& c = GetParam();
    make_ready();
    write_file(src->resources() / c.resource, c.content);
    EXPECT_EQ(failing_install(), c.error);
    const std::vector<std::string> written = {app::WATCHDOG_DROPIN_PATH, app::EMERGENCY_DROPIN_PATH,
                                              app::AUTOSTART_SCRIPT_PATH, app::AUTOSTART_SERVICE_PATH,
                                              app::AUTOSTART_SYMLINK_PATH};
    bool expect_present = true;
    for (const auto& p : written) {
        if (p == c.first_not_written)
            expect_present = false;
        EXPECT_EQ(fs::exists(host(p)) || fs::is_symlink(host(p)), expect_present) << p;
    }
    expect_tablet_usable();
}

INSTANTIATE_TEST_SUITE_P(
    InEachUnitFile, ForbiddenDirectives,
    testing::Values(ForbiddenCase{"EmptyResetInWatchdogDropIn", "xochitl-nowatchdog.conf",
                                  "[Unit]\nAfter=\n[Service]\nWatchdogSec=0\n",
                                  "Refusing to write xochitl drop-in containing 'After=' (only blank-value "
                                  "resets allowed in [Unit])",
                                  app::WATCHDOG_DROPIN_PATH},
                    ForbiddenCase{"EarliestNamedInEmergencyOverride", "rm-emergency-override.conf",
                                  "[Unit]\nAfter=a.service\nWants=b.service\n",
                                  "Refusing rm-emergency override containing 'Wants='",
                                  app::EMERGENCY_DROPIN_PATH},
                    ForbiddenCase{"InsideALongerWordInAutostartUnit", "keyferry-xovi.service",
                                  "[Unit]\n# XRequires=nothing\n[Service]\nExecStart=/bin/true\n",
                                  "Refusing to write autostart service with 'Requires=' in persistent rootfs",
                                  app::AUTOSTART_SCRIPT_PATH},
                    ForbiddenCase{"LastOfTheFiveInAutostartUnit", "keyferry-xovi.service",
                                  "[Unit]\nBindsTo=x\n",
                                  "Refusing to write autostart service with 'BindsTo=' in persistent rootfs",
                                  app::AUTOSTART_SCRIPT_PATH}),
    CaseName());

TEST(NativeAppResources, TheShippedUnitFilesHoldNoForbiddenDirective)
{
    for (const char* name :
         {"xochitl-nowatchdog.conf", "rm-emergency-override.conf", "keyferry-xovi.service"}) {
        const std::string text = read_file(resource_base_dir() / "resources" / name);
        for (const char* directive : app::FORBIDDEN_DIRECTIVES)
            EXPECT_EQ(text.find(directive), std::string::npos) << name << " holds " << directive;
    }
}

// --- Uninstall -------------------------------------------------------------------------

const std::vector<std::string> UNINSTALL_MESSAGES = {"Removing app files...", "Removing crash protection...",
                                                     "Removing boot autostart...",
                                                     "Restarting Move interface...", "Uninstall complete"};

TEST_F(NativeAppInstaller, UninstallOnATabletWithoutTheAppSucceeds)
{
    std::vector<std::string> said;
    app::uninstall(ssh, [&](const std::string& m) { said.push_back(m); });
    EXPECT_EQ(said, UNINSTALL_MESSAGES);
    const auto with_messages = sim::commands();
    EXPECT_EQ(with_messages.front(), std::string("rm -rf ") + app::DEST_DIR);
    EXPECT_EQ(with_messages.back(), "(sleep 1 && systemctl restart xochitl) >/dev/null 2>&1 </dev/null &");
    EXPECT_EQ(std::count(with_messages.begin(), with_messages.end(), "systemctl daemon-reload"), 3);

    // Without a callback: the same commands, nothing said.
    sim::clear_commands();
    app::uninstall(ssh);
    EXPECT_EQ(sim::commands(), with_messages);
    // The restart runs in the background a (shortened) second later.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(sim::eventually([&] { return interface_runs(); }, 10));
    expect_tablet_usable();
}

TEST_F(NativeAppInstaller, UninstallDoesNotWaitForTheInterfaceRestart)
{
    // The second before the restart now lasts 6 s, longer than the command's 5 s.
    write_file(host("/sim/state/sleep/scale"), "6\n");
    EXPECT_NO_THROW(app::uninstall(ssh));
}

TEST_F(NativeAppInstaller, UninstallRemovesWhatTheInstallWroteAndKeepsTheTools)
{
    install();
    write_file(host(std::string(app::EMERGENCY_DROPIN_DIR) + "/other.conf"), "[Service]\n");
    app::uninstall(ssh);
    for (const char* p : {app::DEST_DIR, app::WATCHDOG_DROPIN_DIR, app::EMERGENCY_DROPIN_PATH,
                          app::AUTOSTART_SCRIPT_PATH, app::AUTOSTART_SERVICE_PATH})
        EXPECT_FALSE(fs::exists(host(p))) << p;
    EXPECT_FALSE(fs::is_symlink(host(app::AUTOSTART_SYMLINK_PATH)));
    EXPECT_TRUE(fs::exists(host(std::string(app::EMERGENCY_DROPIN_DIR) + "/other.conf")));
    EXPECT_TRUE(fs::exists(host("/home/root/xovi/xovi.so")));
    EXPECT_TRUE(fs::exists(host("/opt/bin/python3")));
    EXPECT_TRUE(fs::exists(host(app::HASHTAB_PATH)));
    EXPECT_FALSE(app::is_installed(ssh));
    EXPECT_TRUE(root_read_only());
    fs::remove_all(host(app::EMERGENCY_DROPIN_DIR));
}

// --- Locating the payload, the probe, the download settings --------------------------------

TEST_F(NativeAppInstaller, AMissingPayloadFailsBeforeAnyMessageOrCommand)
{
    fs::remove_all(src->payload());
    EXPECT_EQ(failing_install(),
              "Cannot locate KeyFerry native app source. Expected at nativeapp/ alongside core/.");
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(sim::commands().empty());
}

TEST(NativeAppRoot, IsTheNativeappFolderOfTheProgramsData)
{
    QTemporaryDir data;
    const fs::path dir = data.path().toStdString();
    EXPECT_THROW(app::native_app_root(dir), std::runtime_error);
    fs::create_directories(dir / "nativeapp");
    EXPECT_EQ(app::native_app_root(dir), dir / "nativeapp");
}

TEST(NativeAppProbe, IsFalseWithoutASession)
{
    test::TempHome home;
    SSHClient ssh{config::KNOWN_HOSTS_FILE()};
    EXPECT_FALSE(app::is_installed(ssh));
}

TEST(NativeAppDownloads, TheSettingsMakeAValidCommandAndBadOnesAreRefused)
{
    EXPECT_NO_THROW(app::verified_download_command(app::InstallSources{}.entware, "/tmp/a.sh"));
    EXPECT_NO_THROW(app::verified_download_command(app::InstallSources{}.vellum, "/tmp/bootstrap.sh"));
    const std::string digest(64, 'a');
    for (const app::Download& bad : {app::Download{"http://example.org/x.sh", digest},
                                     app::Download{"https://example.org/x.sh'; reboot; '", digest},
                                     app::Download{"https://example.org/x.sh", digest.substr(1)},
                                     app::Download{"https://example.org/x.sh", std::string(64, 'g')}})
        EXPECT_THROW(app::verified_download_command(bad, "/tmp/x.sh"), std::invalid_argument) << bad.url;
}

TEST(NativeAppShellWord, AFirmwareVersionGoesIntoACommandAsOneInertWord)
{
    EXPECT_EQ(app::_shell_word("3.22.4.2"), "3.22.4.2");
    EXPECT_EQ(app::_shell_word("3.2; reboot"), "'3.2; reboot'");
    EXPECT_EQ(app::_shell_word("$(reboot)'x"), "'$(reboot)'\\''x'");
}

} // namespace
} // namespace keyferry
