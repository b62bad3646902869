// How long each operation keeps the Move's screen dark, on the simulated
// Move: the time from the interface's stop to its start again, measured on
// the tablet's own service state, for a language switch, a restore, the
// reconnect service's install and the app's activation (its rebuild and
// start with XOVI); and how long it keeps / writable, from the root file
// system's own state. Median of several runs each; the sim's own waits are
// shortened as in the tests, so the figures compare versions, not tablets.
//
//   dark_bench [RUNS]          (inside the simulated Move's namespace)

#include "companion/native_app_installer.h"
#include "host/config.h"
#include "language/layout_patcher.h"
#include "service/service_installer.h"
#include "transport/ssh_client.h"

#include "support/app_sources.h"
#include "support/fake_libepaper.h"
#include "support/sim.h"
#include "support/temp_home.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace keyferry;
namespace sim = keyferry::test::sim;
using Clock = std::chrono::steady_clock;

// Whether the simulated Move's interface runs: a process named xochitl among
// the tablet's own (those of its systemd's PID namespace).
bool interfaceRuns()
{
    static const std::filesystem::path tabletPids =
        std::filesystem::read_symlink("/proc/" + std::to_string(sim::initPid()) + "/ns/pid");
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string pid = entry.path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream comm(entry.path() / "comm");
        std::string name;
        if (!std::getline(comm, name) || name != "xochitl")
            continue;
        if (std::filesystem::read_symlink(entry.path() / "ns" / "pid", error) == tabletPids)
            return true;
    }
    return false;
}

// Whether the simulated Move's root file system is writable: the state of
// the file system itself, which this machine's mount table shows.
bool rootWritable()
{
    const std::string root = sim::path("/etc").parent_path().string();
    std::ifstream table("/proc/self/mountinfo");
    for (std::string line; std::getline(table, line);) {
        std::istringstream fields(line);
        std::string id, parent, device, source, target;
        fields >> id >> parent >> device >> source >> target;
        if (target != root)
            continue;
        const auto super = line.rfind(' ');
        return line.compare(super + 1, 3, "rw,") == 0 || line.substr(super + 1) == "rw";
    }
    return false;
}

struct Periods {
    double dark = 0;
    double writable = 0;
};

// The longest time the interface was down, and / writable, while
// `operation` ran, in seconds, watched every millisecond from this machine.
Periods periods(const std::function<void()>& operation)
{
    std::atomic<bool> done = false;
    Periods longest;
    std::thread watcher([&] {
        std::optional<Clock::time_point> downSince, writableSince;
        while (!done) {
            const bool up = interfaceRuns();
            const bool writable = rootWritable();
            const auto now = Clock::now();
            if (!up && !downSince)
                downSince = now;
            if (up && downSince) {
                longest.dark =
                    std::max(longest.dark, std::chrono::duration<double>(now - *downSince).count());
                downSince.reset();
            }
            if (writable && !writableSince)
                writableSince = now;
            if (!writable && writableSince) {
                longest.writable =
                    std::max(longest.writable, std::chrono::duration<double>(now - *writableSince).count());
                writableSince.reset();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    operation();
    done = true;
    watcher.join();
    return longest;
}

double median(std::vector<Periods> values, double Periods::*period)
{
    std::sort(values.begin(), values.end(),
              [&](const Periods& a, const Periods& b) { return a.*period < b.*period; });
    return values.empty() ? 0 : values[values.size() / 2].*period;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("keyferry.*=false"));
    if (!sim::available()) {
        std::fprintf(stderr, "dark_bench: run it inside a simulated Move (bench/run-dark-bench.sh)\n");
        return 1;
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    test::TempHome home;
    SSHClient ssh{config::knownHostsFile()};
    ssh.connect(sim::host(), sim::password());
    const std::string stock = test::stockLibrary(1);
    sim::putSystemFile(LIBEPAPER_PATH, stock);
    ssh.exec("systemctl start xochitl", 10);

    const char* keys[] = {"de", "fr", "it", "es"};
    std::vector<Periods> switches, restores, services, activations;
    for (int i = 0; i < runs; ++i) {
        switches.push_back(periods([&] { applyLayout(ssh, keys[i % 4]); }));
        restores.push_back(periods([&] { restoreOriginal(ssh); }));
        services.push_back(periods([&] { install(ssh); }));
        uninstall(ssh);
    }
    sim::makeAppPrerequisitesReady();
    const test::AppSources sources;
    for (int i = 0; i < std::min(runs, 3); ++i) {
        activations.push_back(periods([&] { companion::install(ssh, {}, sources.sources); }));
        companion::uninstall(ssh);
    }
    sim::restoreRealWaits();

    std::printf("Median of %d runs on the simulated Move:   interface down    / writable\n", runs);
    const auto row = [](const char* name, const std::vector<Periods>& measured, const char* note) {
        std::printf("  %-28s %10.3f s %10.3f s%s\n", name, median(measured, &Periods::dark),
                    median(measured, &Periods::writable), note);
    };
    row("language switch", switches, "");
    row("restore", restores, "");
    row("service install", services, "");
    row("app activation", activations, "  (its waits made 100 times shorter)");
    return 0;
}
