// The fault sweep: every device flow, on the simulated Move, with the link cut
// at each of its remote commands in turn.
//
// For each flow the sweep first runs it whole to learn its commands. Then, for
// every k, it puts the tablet back into the flow's starting state, cuts the
// link when the k-th command arrives, and checks what must hold afterwards:
// the flow reported an error (never success), and within the tablet guard's
// delay the interface runs, / is read-only, no temporary file is left on /,
// and every file the flow writes is either the old one or the new one, whole.
// Then a retry over a new connection must succeed and leave the new state.
//
// It prints one row per cut and exits non-zero when any invariant broke.
// A new flow is one more entry of flows(): how to set up its starting state,
// how to run it, and which files may hold which contents.

#include "companion/native_app_installer.h"
#include "companion/native_app_steps.h"
#include "host/config.h"
#include "keyboard/bluetooth.h"
#include "language/keymap_record.h"
#include "language/layout_patcher.h"
#include "safety/tablet_guard.h"
#include "service/service_installer.h"
#include "transport/ssh_client.h"

#include "support/app_sources.h"
#include "support/fake_libepaper.h"
#include "support/sim.h"
#include "support/temp_home.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace keyferry {
namespace {

namespace sim = test::sim;
namespace fs = std::filesystem;

namespace app = companion;

// Guards keep the tablet's own time (its systemd's timers); the longest wait
// is the one over the app's rebuild.
constexpr double SETTLE_LIMIT = app::LONGEST_DARK_STEP + GUARD_MARGIN + GUARD_DUTY_TIME + 15;

// The guards' transient units, as the tablet names them.
const std::vector<std::string> GUARD_UNIT_NAMES = {GUARD_UNITS[0], GUARD_UNITS[1], GUARD_UNIT};

const std::string KEYBOARD = "AA:BB:CC:11:22:33";
const std::string OLD_KEYBOARD = "AA:BB:CC:44:55:66";

// Temporary names that must never outlive a flow on the read-only root.
const std::vector<std::string> ROOT_TEMPORARIES = {
    "/usr/lib/plugins/platforms/.libepaper.keyferry-new",
    "/usr/lib/systemd/system/.remarkable-bt-keyboard.service.keyferry-new",
    "/usr/lib/systemd/system/xochitl.service.d/.zz-keyferry-overrides.conf.keyferry-new",
    "/usr/lib/systemd/system/rm-emergency.service.d/.zz-keyferry.conf.keyferry-new",
    "/usr/lib/.keyferry-xovi-autostart.sh.keyferry-new",
    "/usr/lib/systemd/system/.keyferry-xovi.service.keyferry-new",
};

// What a file may be after a cut: any of these contents, or absent when allowed.
struct FileRule {
    std::string tabletPath;
    std::vector<std::string> contents;
    bool mayBeAbsent = false;
    bool executable = false;
};

struct Flow {
    std::string name;
    std::function<void()> prepare;       // the starting state, written from this machine
    std::function<void(SSHClient&)> run; // the flow itself, on a connected client
    std::vector<FileRule> during;        // what may hold after a cut
    std::vector<FileRule> after;         // what must hold after a whole run
};

std::optional<std::string> tabletFile(const std::string& tabletPath)
{
    const auto p = sim::path(tabletPath);
    if (!fs::exists(fs::symlink_status(p)))
        return std::nullopt;
    if (fs::is_symlink(fs::symlink_status(p)))
        return "-> " + fs::read_symlink(p).string();
    return test::readFile(p);
}

void put(const std::string& tabletPath, const std::optional<std::string>& content, bool executable = false)
{
    const auto p = sim::path(tabletPath);
    fs::remove(p);
    if (!content)
        return;
    fs::create_directories(p.parent_path());
    test::writeFile(p, *content);
    if (executable)
        fs::permissions(p, fs::perms(0755));
}

// Problems with the files, or none.
std::vector<std::string> fileProblems(const std::vector<FileRule>& rules)
{
    std::vector<std::string> problems;
    for (const auto& rule : rules) {
        const auto content = tabletFile(rule.tabletPath);
        if (!content) {
            if (!rule.mayBeAbsent)
                problems.push_back(rule.tabletPath + " missing");
            continue;
        }
        bool known = false;
        for (const auto& c : rule.contents)
            known = known || *content == c;
        if (!known)
            problems.push_back(rule.tabletPath + " is neither old nor new");
        else if (rule.executable && !sim::isExecutable(rule.tabletPath))
            problems.push_back(rule.tabletPath + " not executable");
    }
    for (const auto& temp : ROOT_TEMPORARIES)
        if (fs::exists(sim::path(temp)))
            problems.push_back(temp + " left behind");
    return problems;
}

std::unique_ptr<SSHClient> connected()
{
    auto ssh = std::make_unique<SSHClient>(config::knownHostsFile());
    ssh->connect(sim::host(), sim::password());
    return ssh;
}

// The sweep's own session for setting up and looking; cuts never touch it,
// since a cut ends only the session that sent the k-th command.
std::unique_ptr<SSHClient> the_observer;

SSHClient& observer()
{
    if (!the_observer)
        the_observer = std::make_unique<SSHClient>(config::knownHostsFile());
    if (!the_observer->isConnected())
        the_observer->connect(sim::host(), sim::password());
    return *the_observer;
}

// --- The flows -----------------------------------------------------------------

struct Payload {
    test::TempHome folder;
    std::string script, unit;
    Payload(const std::string& version)
    {
        script = "#!/bin/sh\n# reconnect script " + version + "\nexec sleep 100000\n";
        unit = "[Unit]\nDescription=keyboard " + version +
               "\n[Service]\nExecStart=/bin/sh /home/root/.keyferry/bt-keyboard.sh\n";
        test::writeFile(folder.path() / SCRIPT_NAME, script);
        test::writeFile(folder.path() / SERVICE_NAME, unit);
    }
};

// The companion app's files on the read-only root, as an install writes them.
struct AppSystemFiles {
    std::string watchdog, emergency, script, unit;
    AppSystemFiles()
    {
        const auto resources = resourceBaseDir() / "resources";
        watchdog = test::readFile(resources / "xochitl-nowatchdog.conf");
        emergency = test::readFile(resources / "rm-emergency-override.conf");
        script = test::readFile(resources / "keyferry-xovi-autostart.sh");
        unit = test::readFile(resources / "keyferry-xovi.service");
    }
};

// A tablet with XOVI, AppLoad and the tools in place, the interface running
// without XOVI, and the app either absent or installed.
void appTablet(const AppSystemFiles& files, bool installed)
{
    for (const char* p :
         {app::DEST_DIR, app::WATCHDOG_DROPIN_DIR, app::EMERGENCY_DROPIN_DIR, app::AUTOSTART_SERVICE_PATH,
          app::AUTOSTART_SYMLINK_PATH, app::AUTOSTART_SCRIPT_PATH, app::ACTIVATION_ATTEMPTS_PATH,
          app::HASHTAB_PATH, "/run/systemd/system/xochitl.service.d/xovi.conf", "/sim/state/xovi"})
        fs::remove_all(sim::path(p));
    sim::makeAppPrerequisitesReady();
    if (!installed)
        return;
    put(std::string(app::DEST_DIR) + "/manifest.json", "{}\n");
    put(app::WATCHDOG_DROPIN_PATH, files.watchdog);
    put(app::EMERGENCY_DROPIN_PATH, files.emergency);
    put(app::AUTOSTART_SCRIPT_PATH, files.script, true);
    put(app::AUTOSTART_SERVICE_PATH, files.unit);
    fs::create_directories(sim::path(app::AUTOSTART_SYMLINK_PATH).parent_path());
    fs::create_symlink(app::AUTOSTART_SERVICE_PATH, sim::path(app::AUTOSTART_SYMLINK_PATH));
}

std::vector<Flow> flows()
{
    static const std::string stock = test::stockLibrary(1);
    static const std::string de = patchBinary(stock, "de");
    static const std::string fr = patchBinary(stock, "fr");
    // KeyFerry's record after switching to German, and then to French; and
    // what an earlier version kept instead.
    static const auto recordOf = [](const std::vector<std::string>& installed) {
        KeymapRecord record;
        record.keepStock({buildDigest(stock), sha256Hex(stock), std::string(keymapTableOf(stock))});
        for (const auto& key : installed)
            record.recordInstalled({sha256Hex(patchBinary(stock, key)), key, sha256Hex(stock)});
        return formatKeymapRecord(record);
    };
    static const std::string recordDe = recordOf({"de"}), recordFr = recordOf({"de", "fr"});
    static const std::string earlierRecord = "firmware=3.22.4.2\nsha256=" + sha256Hex(stock) + "\n";
    static Payload oldPayload("1"), newPayload("2");
    const std::string link = std::string("-> ") + SERVICE_PERSISTENT_PATH;

    // A tablet on layout `de` with the service of the old payload installed.
    const auto switchedWithService = [=] {
        // The device flows meet the tablet's real waits.
        sim::restoreRealWaits();
        put(LIBEPAPER_PATH, de);
        put(KEYMAP_RECORD_PATH, recordDe);
        put(BACKUP_PATH, std::nullopt);
        put(BACKUP_RECORD_PATH, std::nullopt);
        put(LAYOUT_FILE, "de");
        put(SCRIPT_REMOTE_PATH, oldPayload.script, true);
        put(SERVICE_PERSISTENT_PATH, oldPayload.unit);
        fs::remove(sim::path(ENABLE_SYMLINK_PATH));
        fs::create_directories(sim::path(ENABLE_SYMLINK_DIR));
        fs::create_symlink(SERVICE_PERSISTENT_PATH, sim::path(ENABLE_SYMLINK_PATH));
        put(KEYBOARD_MAC_PATH, OLD_KEYBOARD);
    };
    const auto bluetooth = [](const std::string& name, const std::string& content) {
        sim::setState("bluetoothctl", name, content);
    };

    std::vector<Flow> all;
    all.push_back({"connect", switchedWithService, [](SSHClient& ssh) { ssh.exec("true", 3); }, {}, {}});
    all.push_back({"pair",
                   [=] {
                       switchedWithService();
                       sim::resetBluetooth();
                       bluetooth("in-range", KEYBOARD + " Keys\n" + OLD_KEYBOARD + " Old\n");
                       bluetooth("known", KEYBOARD + " Keys\n" + OLD_KEYBOARD + " Old\n");
                       bluetooth("paired", OLD_KEYBOARD + " Old\n");
                   },
                   [](SSHClient& ssh) {
                       pairAndConnect(ssh, KEYBOARD, OLD_KEYBOARD);
                       saveKeyboardMac(ssh, KEYBOARD);
                   },
                   {{KEYBOARD_MAC_PATH, {OLD_KEYBOARD, KEYBOARD}}},
                   {{KEYBOARD_MAC_PATH, {KEYBOARD}}}});
    all.push_back({"unpair",
                   [=] {
                       switchedWithService();
                       sim::resetBluetooth();
                       bluetooth("known", OLD_KEYBOARD + " Old\n");
                       bluetooth("paired", OLD_KEYBOARD + " Old\n");
                   },
                   [](SSHClient& ssh) { remove(ssh, OLD_KEYBOARD); },
                   {{KEYBOARD_MAC_PATH, {OLD_KEYBOARD}}},
                   {{KEYBOARD_MAC_PATH, {OLD_KEYBOARD}}}});
    all.push_back({"language switch",
                   switchedWithService,
                   [](SSHClient& ssh) { applyLayout(ssh, "fr"); },
                   {{LIBEPAPER_PATH, {de, fr}},
                    {KEYMAP_RECORD_PATH, {recordDe, recordFr}},
                    {LAYOUT_FILE, {"de", "fr"}}},
                   {{LIBEPAPER_PATH, {fr}}, {KEYMAP_RECORD_PATH, {recordFr}}, {LAYOUT_FILE, {"fr"}}}});
    // A tablet an earlier version switched: its saved library becomes the
    // record's stock table, and goes only once the record is saved.
    all.push_back(
        {"language switch after an earlier version",
         [=] {
             switchedWithService();
             put(KEYMAP_RECORD_PATH, std::nullopt);
             put(BACKUP_PATH, stock);
             put(BACKUP_RECORD_PATH, earlierRecord);
         },
         [](SSHClient& ssh) { applyLayout(ssh, "fr"); },
         {{LIBEPAPER_PATH, {de, fr}},
          {KEYMAP_RECORD_PATH, {recordOf({"fr"})}, true},
          {BACKUP_PATH, {stock}, true},
          {LAYOUT_FILE, {"de", "fr"}}},
         {{LIBEPAPER_PATH, {fr}}, {KEYMAP_RECORD_PATH, {recordOf({"fr"})}}, {LAYOUT_FILE, {"fr"}}}});
    all.push_back(
        {"restore",
         switchedWithService,
         [](SSHClient& ssh) { restoreOriginal(ssh); },
         {{LIBEPAPER_PATH, {de, stock}}, {KEYMAP_RECORD_PATH, {recordDe}, true}, {LAYOUT_FILE, {"de"}, true}},
         {{LIBEPAPER_PATH, {stock}}}});
    all.push_back({"service install",
                   switchedWithService,
                   [](SSHClient& ssh) { install(ssh, newPayload.folder.path()); },
                   {{SCRIPT_REMOTE_PATH, {oldPayload.script, newPayload.script}, false, true},
                    {SERVICE_PERSISTENT_PATH, {oldPayload.unit, newPayload.unit}},
                    {ENABLE_SYMLINK_PATH, {link}},
                    {LIBEPAPER_PATH, {de}}},
                   {{SCRIPT_REMOTE_PATH, {newPayload.script}, false, true},
                    {SERVICE_PERSISTENT_PATH, {newPayload.unit}},
                    {ENABLE_SYMLINK_PATH, {link}}}});
    // A language switch fails with the interface down, leaving its guard
    // armed; the service is installed next, under a guard of its own.
    all.push_back({"install over guard",
                   switchedWithService,
                   [](SSHClient& ssh) {
                       // Set here, after the sweep has restarted the interface.
                       sim::setState("systemctl", "fail-start/xochitl.service", "");
                       try {
                           applyLayout(ssh, "fr");
                       } catch (const std::exception&) {
                           // The interface did not come back: the switch's guard is to bring it.
                       }
                       sim::clearState("systemctl", "fail-start/xochitl.service");
                       install(ssh, newPayload.folder.path());
                   },
                   {{SCRIPT_REMOTE_PATH, {oldPayload.script, newPayload.script}, false, true},
                    {SERVICE_PERSISTENT_PATH, {oldPayload.unit, newPayload.unit}},
                    {ENABLE_SYMLINK_PATH, {link}},
                    {LIBEPAPER_PATH, {de, fr}},
                    {LAYOUT_FILE, {"de", "fr"}}},
                   {{SCRIPT_REMOTE_PATH, {newPayload.script}, false, true},
                    {SERVICE_PERSISTENT_PATH, {newPayload.unit}},
                    {LIBEPAPER_PATH, {fr}}}});
    all.push_back({"service uninstall",
                   switchedWithService,
                   [](SSHClient& ssh) { uninstall(ssh); },
                   {{SCRIPT_REMOTE_PATH, {oldPayload.script}, true, true},
                    {SERVICE_PERSISTENT_PATH, {oldPayload.unit}, true},
                    {ENABLE_SYMLINK_PATH, {link}, true},
                    {LIBEPAPER_PATH, {de, stock}},
                    {KEYBOARD_MAC_PATH, {OLD_KEYBOARD}, true}},
                   {{LIBEPAPER_PATH, {stock}}}});

    static const AppSystemFiles appFiles;
    const std::string appLink = std::string("-> ") + app::AUTOSTART_SERVICE_PATH;
    const auto appRules = [=](bool mayBeAbsent) {
        return std::vector<FileRule>{
            {app::WATCHDOG_DROPIN_PATH, {appFiles.watchdog}, mayBeAbsent},
            {app::EMERGENCY_DROPIN_PATH, {appFiles.emergency}, mayBeAbsent},
            {app::AUTOSTART_SCRIPT_PATH, {appFiles.script}, mayBeAbsent, true},
            {app::AUTOSTART_SERVICE_PATH, {appFiles.unit}, mayBeAbsent},
            {app::AUTOSTART_SYMLINK_PATH, {appLink}, mayBeAbsent},
        };
    };
    all.push_back({"app install", [] { appTablet(appFiles, false); },
                   [](SSHClient& ssh) {
                       // Made at the first run: it serves its downloads from the simulated Move.
                       static test::AppSources appSources;
                       app::install(ssh, {}, appSources.sources);
                   },
                   appRules(true), appRules(false)});
    all.push_back({"app uninstall",
                   [] { appTablet(appFiles, true); },
                   [](SSHClient& ssh) { app::uninstall(ssh); },
                   appRules(true),
                   {}});
    return all;
}

// Files a whole run must have removed.
const std::map<std::string, std::vector<std::string>> GONE_AFTER = {
    {"restore", {KEYMAP_RECORD_PATH, LAYOUT_FILE}},
    {"language switch after an earlier version", {BACKUP_PATH, BACKUP_RECORD_PATH}},
    {"service uninstall",
     {SCRIPT_REMOTE_PATH, SERVICE_PERSISTENT_PATH, ENABLE_SYMLINK_PATH, KEYBOARD_MAC_PATH, LAYOUT_FILE}},
    {"app uninstall",
     {app::DEST_DIR, app::WATCHDOG_DROPIN_PATH, app::EMERGENCY_DROPIN_PATH, app::AUTOSTART_SCRIPT_PATH,
      app::AUTOSTART_SERVICE_PATH, app::AUTOSTART_SYMLINK_PATH}},
};

// --- The sweep -----------------------------------------------------------------

// Brings the tablet to the flow's starting state with its interface running.
void reset(const Flow& flow)
{
    sim::cutAtCommand(0);
    SSHClient& ssh = observer();
    std::string guards;
    for (const auto& unit : GUARD_UNIT_NAMES)
        guards += unit + ".timer " + unit + ".service ";
    ssh.exec("systemctl stop " + guards + "remarkable-bt-keyboard.service; mount -o remount,ro /", 15);
    {
        const sim::WritableSystem writable;
        for (const auto& temp : ROOT_TEMPORARIES)
            fs::remove(sim::path(temp));
        flow.prepare();
    }
    // Restarted, so that an interface an earlier run left with XOVI loses it.
    ssh.exec(RESTART_INTERFACE, 15);
}

std::vector<std::string> stateProblems(const std::vector<FileRule>& rules)
{
    std::vector<std::string> problems = fileProblems(rules);
    try {
        const auto truth = readTruth(observer());
        if (!truth.interfaceActive)
            problems.push_back("interface down");
        else if (!truth.interfaceCurrent)
            problems.push_back("interface on a replaced library");
        if (!truth.rootReadOnly)
            problems.push_back("root writable");
    } catch (const std::exception& e) {
        problems.push_back(std::string("tablet unreachable: ") + e.what());
    }
    return problems;
}

// Waits, within the guard's bound, for the state to hold; what still fails then.
std::vector<std::string> settledProblems(const std::vector<FileRule>& rules)
{
    std::vector<std::string> problems;
    sim::eventually([&] { return (problems = stateProblems(rules)).empty(); }, SETTLE_LIMIT,
                    sim::TABLET_POLL);
    return problems;
}

struct Row {
    std::string flow;
    int k = 0;
    std::string command;
    std::vector<std::string> broken;
    // Seconds from the cut to the tablet's interface running on the library
    // on disk and / read-only, and the bound that holds for the step cut into.
    double back = 0;
    double bound = RETURN_BOUND;
};

using FileClock = std::chrono::file_clock;

double secondsBetween(FileClock::time_point from, FileClock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

std::optional<FileClock::time_point> modified(const std::string& tabletPath)
{
    std::error_code error;
    const auto time = fs::last_write_time(sim::path(tabletPath), error);
    if (error)
        return std::nullopt;
    return time;
}

// The delay of the guard armed last, as the tablet's systemd-run was given it.
double lastArmedDelay()
{
    const auto log = sim::path("/sim/log/systemd-run.log");
    if (!fs::exists(log))
        return 0;
    double delay = 0;
    std::istringstream lines(test::readFile(log));
    for (std::string line; std::getline(lines, line);)
        if (const auto at = line.find("--on-active="); at != std::string::npos)
            delay = std::stod(line.substr(at + 12));
    return delay;
}

// How long the tablet took to be whole again after the cut: from the cut,
// which the tablet notes in its log, to the first look that finds it whole.
void measureReturn(Row& row)
{
    const auto cut = modified("/sim/log/cut.log");
    if (!cut)
        return;
    const double armed = lastArmedDelay();
    if (armed > QUICK_STEP_LIMIT + GUARD_MARGIN)
        row.bound = armed + GUARD_DUTY_TIME; // a long step: its own bound holds
    FileClock::time_point whole = FileClock::now();
    sim::eventually(
        [&] {
            whole = FileClock::now();
            try {
                const auto truth = readTruth(observer());
                return truth.interfaceActive && truth.interfaceCurrent && truth.rootReadOnly;
            } catch (const std::exception&) {
                return false;
            }
        },
        SETTLE_LIMIT, sim::TABLET_POLL);
    row.back = secondsBetween(*cut, whole);
    if (row.back > row.bound)
        row.broken.push_back("back only after " + std::to_string(static_cast<int>(row.back)) + " s");
}

std::string joined(const std::vector<std::string>& items)
{
    std::string text;
    for (const auto& item : items)
        text += (text.empty() ? "" : "; ") + item;
    return text;
}

// The long flows are swept in parts that run side by side, each taking every
// PARTS-th cut point: a part's name is "<flow> part <i> of <n>".
const std::map<std::string, int> PARTS = {
    {"app install", 3}, {"app uninstall", 2}, {"install over guard", 2}, {"service uninstall", 2}};

struct Part {
    int index = 1;
    int count = 1;
};

std::vector<Row> sweep(const Flow& flow, Part part)
{
    // A whole run: its commands, and the state it leaves.
    reset(flow);
    sim::clearCommands();
    {
        auto ssh = connected();
        flow.run(*ssh);
    }
    const auto commands = sim::commands();
    std::vector<Row> rows;
    if (part.index == 1) {
        Row whole{flow.name, 0, "(no cut)", settledProblems(flow.after)};
        if (const auto it = GONE_AFTER.find(flow.name); it != GONE_AFTER.end())
            for (const auto& path : it->second)
                if (tabletFile(path))
                    whole.broken.push_back(path + " still there");
        rows.push_back(whole);
    }

    for (int k = part.index; k <= static_cast<int>(commands.size()); k += part.count) {
        Row row{flow.name, k, commands[static_cast<std::size_t>(k - 1)], {}};
        reset(flow);
        auto ssh = connected();
        fs::remove(sim::path("/sim/log/cut.log"));
        fs::remove(sim::path("/sim/log/systemd-run.log"));
        sim::cutAtCommand(k);
        try {
            flow.run(*ssh);
            row.broken.push_back("reported success");
        } catch (const std::exception&) {
            // The error the window would show.
        }
        sim::cutAtCommand(0);
        measureReturn(row);
        for (const auto& problem : settledProblems(flow.during))
            row.broken.push_back(problem);

        try {
            auto again = connected();
            flow.run(*again);
            for (const auto& problem : settledProblems(flow.after))
                row.broken.push_back("after retry: " + problem);
        } catch (const std::exception& e) {
            row.broken.push_back(std::string("retry failed: ") + e.what());
        }
        rows.push_back(row);
    }
    return rows;
}

// What to sweep: a flow by its name, or a part of one.
struct Selection {
    std::string flow;
    Part part;
};

int runSweep(const std::vector<Selection>& only)
{
    if (!sim::available()) {
        std::cerr << "fault_sweep: no simulated Move (run it through ctest)\n";
        return 1;
    }
    test::TempHome home;
    std::printf("%-18s %4s  %-60s %7s  %s\n", "flow", "cut", "remote command the link dropped at", "back in",
                "what held");
    int broken = 0;
    std::vector<Row> worstRows;
    for (const auto& flow : flows()) {
        const auto chosen = std::find_if(only.begin(), only.end(), [&](const Selection& selection) {
            return selection.flow == flow.name;
        });
        if (!only.empty() && chosen == only.end())
            continue;
        std::vector<Row> rows;
        try {
            rows = sweep(flow, chosen == only.end() ? Part{} : chosen->part);
        } catch (const std::exception& e) {
            rows.push_back({flow.name, -1, "(whole run)", {std::string("failed: ") + e.what()}});
        }
        const Row* worst = nullptr;
        for (const auto& row : rows) {
            std::string command = row.command.substr(0, 60);
            char back[16] = "-";
            if (row.k > 0)
                std::snprintf(back, sizeof back, "%.1f s", row.back);
            std::printf("%-18s %4s  %-60s %7s  %s\n", row.flow.c_str(),
                        row.k > 0 ? std::to_string(row.k).c_str() : "-", command.c_str(), back,
                        row.broken.empty() ? "all held" : ("BROKEN: " + joined(row.broken)).c_str());
            std::fflush(stdout);
            broken += row.broken.empty() ? 0 : 1;
            if (row.k > 0 && (!worst || row.back > worst->back))
                worst = &row;
        }
        if (worst)
            worstRows.push_back(*worst);
    }
    std::printf("\nThe longest wait for a whole tablet after a cut, per flow (bound: %.0f s, or a long "
                "step's own):\n",
                RETURN_BOUND);
    for (const auto& row : worstRows)
        std::printf("  %-42s %5.1f s  at cut %d (%s; bound %.0f s)\n", row.flow.c_str(), row.back, row.k,
                    row.command.substr(0, 50).c_str(), row.bound);
    sim::cutAtCommand(0);
    sim::restoreRealWaits();
    // Closed while the SSH library is still there, not at exit.
    the_observer.reset();
    std::printf("%s\n", broken ? (std::to_string(broken) + " cut points broke an invariant").c_str()
                               : "Every invariant held at every cut point.");
    return broken ? 1 : 0;
}

} // namespace
} // namespace keyferry

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QLoggingCategory::setFilterRules(QStringLiteral("keyferry.*=false"));
    // --list names the flows and their parts, one a line, for CTest to make
    // a test of each.
    std::set<std::string> known;
    for (const auto& flow : keyferry::flows())
        known.insert(flow.name);
    if (argc == 2 && std::string(argv[1]) == "--list") {
        for (const auto& flow : keyferry::flows()) {
            const auto parts = keyferry::PARTS.find(flow.name);
            if (parts == keyferry::PARTS.end())
                std::printf("%s\n", flow.name.c_str());
            else
                for (int i = 1; i <= parts->second; ++i)
                    std::printf("%s part %d of %d\n", flow.name.c_str(), i, parts->second);
        }
        return 0;
    }
    std::vector<keyferry::Selection> only;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        keyferry::Selection selection{arg, {}};
        if (const auto at = arg.find(" part "); at != std::string::npos) {
            selection.flow = arg.substr(0, at);
            if (std::sscanf(arg.c_str() + at, " part %d of %d", &selection.part.index,
                            &selection.part.count) != 2 ||
                selection.part.index < 1 || selection.part.index > selection.part.count) {
                std::cerr << "fault_sweep: \"" << arg << "\" names no part\n";
                return 2;
            }
        }
        if (!known.contains(selection.flow)) {
            std::cerr << "fault_sweep: no flow named \"" << selection.flow << "\"\n";
            return 2;
        }
        only.push_back(selection);
    }
    return keyferry::runSweep(only);
}
