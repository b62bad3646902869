// The tablet guard on the simulated Move, keeping the tablet's own time: a guard
// armed while another one still has a duty takes the duty over, and no other
// command comes between the steps a guard covers.
#include "host/config.h"
#include "language/keymap_record.h"
#include "language/layout_patcher.h"
#include "safety/tablet_guard.h"
#include "service/service_installer.h"
#include "transport/ssh_client.h"

#include "support/fake_libepaper.h"
#include "support/sim.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace keyferry {
namespace {

namespace sim = test::sim;

class TabletGuardOnMove : public testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_SIM();
        sim::putSystemFile(LIBEPAPER_PATH, test::fakeLibepaper());
        for (const char* stale : {KEYMAP_RECORD_PATH, BACKUP_PATH, BACKUP_RECORD_PATH, LAYOUT_FILE})
            std::filesystem::remove(sim::path(stale));
        m_ssh.connect(sim::host(), sim::password());
        m_ssh.exec(START_INTERFACE);
        sim::clearCommands();
    }

    void TearDown() override
    {
        if (!sim::available())
            return;
        sim::clearState("systemctl", "fail-start/xochitl.service");
        m_ssh.exec("systemctl stop keyferry-guard-a.timer keyferry-guard-b.timer keyferry-guard.timer");
        m_ssh.exec(START_INTERFACE);
        sim::clearState("systemd-run", "cut-before-call");
        sim::clearState("systemd-run", "cut-after-call");
        sim::restoreRealWaits();
    }

    bool interfaceRunning() { return m_ssh.exec("systemctl is-active xochitl", 5).exitCode == 0; }

    // Where the first and the last command that mention the guard's timer are.
    static std::pair<long, long> guardedSpan(const std::vector<std::string>& cmds)
    {
        long first = -1, last = -1;
        for (std::size_t i = 0; i < cmds.size(); ++i) {
            if (cmds[i].find("keyferry-guard") == std::string::npos)
                continue;
            if (first < 0)
                first = static_cast<long>(i);
            last = static_cast<long>(i);
        }
        return {first, last};
    }

    test::TempHome m_home;
    SSHClient m_ssh{config::knownHostsFile()};
};

TEST_F(TabletGuardOnMove, ALaterOperationDoesNotDropTheDutyOfAnArmedGuard)
{
    // A language switch fails after stopping the interface: its guard stays armed.
    sim::setState("systemctl", "fail-start/xochitl.service", "");
    EXPECT_THROW(applyLayout(m_ssh, "de"), std::runtime_error);
    EXPECT_FALSE(interfaceRunning());
    sim::clearState("systemctl", "fail-start/xochitl.service");

    // The service is enabled next: its own guard must not end the first one's duty.
    install(m_ssh);
    // The link stays up, so the guard keeps the tablet's own time.
    EXPECT_TRUE(sim::eventually([&] { return interfaceRunning(); }, RETURN_BOUND + 10, sim::TABLET_POLL))
        << "the interface stayed down: the first guard's duty was dropped";
}

TEST_F(TabletGuardOnMove, NothingComesBetweenTheStepsAGuardCovers)
{
    // Another part of the program keeps sending commands while the language switches.
    std::atomic<bool> switching = true;
    // Paced as the link monitor is: a thread that takes the command lock
    // again the moment it lets go would starve the switch, which no part of
    // the program does.
    auto other = std::async(std::launch::async, [&] {
        while (switching) {
            m_ssh.exec("sleep 0.2; echo foreign", 5);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    try {
        applyLayout(m_ssh, "fr");
    } catch (...) {
        switching = false;
        other.get();
        throw;
    }
    switching = false;
    other.get();
    EXPECT_TRUE(interfaceRunning());

    const auto cmds = sim::commands();
    const auto [armed, ended] = guardedSpan(cmds);
    ASSERT_GE(armed, 0);
    ASSERT_GT(ended, armed);
    for (long i = armed; i <= ended; ++i)
        EXPECT_EQ(cmds[static_cast<std::size_t>(i)].find("foreign"), std::string::npos)
            << "a foreign command ran inside the guarded sequence: " << cmds[static_cast<std::size_t>(i)];
    EXPECT_NE(std::count_if(cmds.begin(), cmds.end(),
                            [](const std::string& c) { return c.find("foreign") != std::string::npos; }),
              0);
}

// The link drops once the new library is in place and before the interface
// restarts: the interface still maps the old one, and the kernel refuses to
// make / read-only. The guard restarts the interface and tries again.
TEST_F(TabletGuardOnMove, AGuardThatFindsTheRootBusyRestartsTheInterfaceOnTheNewLibrary)
{
    const std::string stock = test::fakeLibepaper();
    applyLayout(m_ssh, "de");
    const auto steps = sim::steps();
    const auto restart = std::find(steps.begin(), steps.end(), RESTART_INTERFACE);
    ASSERT_NE(restart, steps.end());

    sim::putSystemFile(LIBEPAPER_PATH, stock);
    std::filesystem::remove(sim::path(KEYMAP_RECORD_PATH));
    m_ssh.exec(RESTART_INTERFACE);
    sim::clearCommands();
    sim::cutAtCommand(static_cast<int>(restart - steps.begin()) + 1);
    EXPECT_THROW(applyLayout(m_ssh, "de"), std::exception);
    sim::cutAtCommand(0);
    EXPECT_EQ(sim::stepOf(sim::commands().back()), RESTART_INTERFACE) << "cut elsewhere";

    m_ssh.connect(sim::host(), sim::password());
    const auto truth = readTruth(m_ssh, {LIBEPAPER_PATH});
    EXPECT_FALSE(truth.interfaceCurrent);
    EXPECT_FALSE(truth.rootReadOnly);
    EXPECT_TRUE(sim::eventually(
        [&] {
            const auto now = readTruth(m_ssh);
            return now.interfaceActive && now.interfaceCurrent && now.rootReadOnly;
        },
        RETURN_BOUND + 10, sim::TABLET_POLL));
    EXPECT_TRUE(test::readFile(sim::path(LIBEPAPER_PATH)) == patchBinary(stock, "de"));
}

TEST_F(TabletGuardOnMove, ACutWhileTheGuardIsArmedAgainLeavesAGuardArmed)
{
    // How many times a switch arms its guard: once for each step.
    const auto calls = sim::path("/sim/run/systemd-run-calls");
    std::filesystem::remove(calls);
    applyLayout(m_ssh, "de");
    const int arms = std::stoi(test::readFile(calls));
    ASSERT_GE(arms, 5);

    const std::string stock = test::fakeLibepaper();
    for (const std::string when : {"before", "after"}) {
        for (int call = 1; call <= arms; ++call) {
            SCOPED_TRACE(when + " the guard's arming for step " + std::to_string(call));
            // Each round switches from the stock library, whatever the last one left.
            sim::putSystemFile(LIBEPAPER_PATH, stock);
            std::filesystem::remove(calls);
            sim::setState("systemd-run", "cut-" + when + "-call", std::to_string(call));
            EXPECT_THROW(applyLayout(m_ssh, "de"), std::exception);
            sim::clearState("systemd-run", "cut-" + when + "-call");
            // Whatever arming was cut short, a guard was left to bring the
            // tablet back within its bound.
            m_ssh.connect(sim::host(), sim::password());
            EXPECT_TRUE(sim::eventually(
                [&] {
                    const auto truth = readTruth(m_ssh);
                    return truth.interfaceActive && truth.interfaceCurrent && truth.rootReadOnly;
                },
                RETURN_BOUND + 10, sim::TABLET_POLL));
        }
    }
}

} // namespace
} // namespace keyferry
