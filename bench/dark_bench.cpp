// How long each operation keeps the Move's screen dark, on the simulated
// Move: the time from the interface's stop to its start again, measured on
// the tablet's own service state, for a language switch, a restore, the
// reconnect service's install and the app's activation (its rebuild and
// start with XOVI). Median of several runs each; the sim's own waits are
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
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace keyferry;
namespace sim = keyferry::test::sim;
using Clock = std::chrono::steady_clock;

// Whether the simulated Move's interface runs: its unit keeps the file of its
// process from its start to its stop. (The process number inside is the
// simulated Move's own, which this machine cannot look up.)
bool interfaceRuns()
{
    std::error_code error;
    return std::filesystem::exists(sim::path("/sim/run/units/xochitl.service.pid"), error);
}

// The longest time the interface was down while `operation` ran, in seconds,
// watched every millisecond from this machine.
double darkPeriod(const std::function<void()>& operation)
{
    std::atomic<bool> done = false;
    double longest = 0;
    std::thread watcher([&] {
        std::optional<Clock::time_point> downSince;
        while (!done) {
            const bool up = interfaceRuns();
            const auto now = Clock::now();
            if (!up && !downSince)
                downSince = now;
            if (up && downSince) {
                longest = std::max(longest, std::chrono::duration<double>(now - *downSince).count());
                downSince.reset();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    operation();
    done = true;
    watcher.join();
    return longest;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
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
    test::writeFile(sim::path(LIBEPAPER_PATH), stock);
    ssh.exec("systemctl start xochitl", 10);

    const char* keys[] = {"de", "fr", "it", "es"};
    std::vector<double> switches, restores, services, activations;
    for (int i = 0; i < runs; ++i) {
        switches.push_back(darkPeriod([&] { applyLayout(ssh, keys[i % 4]); }));
        restores.push_back(darkPeriod([&] { restoreOriginal(ssh); }));
        services.push_back(darkPeriod([&] { install(ssh); }));
        uninstall(ssh);
    }
    sim::makeAppPrerequisitesReady();
    const test::AppSources sources;
    for (int i = 0; i < std::min(runs, 3); ++i) {
        activations.push_back(darkPeriod([&] { companion::install(ssh, {}, sources.sources); }));
        companion::uninstall(ssh);
    }
    sim::restoreRealWaits();

    std::printf(
        "Dark period (interface stopped to started again), median of %d runs on the simulated Move:\n", runs);
    std::printf("  %-28s %7.3f s\n", "language switch", median(switches));
    std::printf("  %-28s %7.3f s\n", "restore", median(restores));
    std::printf("  %-28s %7.3f s\n", "service install", median(services));
    std::printf("  %-28s %7.3f s  (its waits made 100 times shorter)\n", "app activation",
                median(activations));
    return 0;
}
