// The simulated Move behaves as the tablet does in what the program relies on.
#include "host/config.h"
#include "transport/ssh_client.h"
#include "transport/ssh_errors.h"

#include "support/sim.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <future>

namespace keyferry {
namespace {

namespace sim = test::sim;

// Gives each test its own connected client; run() suits a check of the exit code, out() a check of
// the text.
class SimulatedMove : public testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_SIM();
        m_ssh.connect(sim::host(), sim::password());
    }

    // The output is dropped here and the exit code in out(), so a command that fails inside out()
    // shows only through the text it did or did not print. One that runs past 10 seconds throws
    // instead of returning a code.
    int run(const std::string& cmd) { return m_ssh.exec(cmd, 10).exitCode; }
    std::string out(const std::string& cmd) { return m_ssh.exec(cmd, 10).out; }

    // Must stay above m_ssh: members are built in order of declaration, and the known-hosts path
    // passed to the client lies in this temporary home.
    test::TempHome m_home;
    SSHClient m_ssh{config::knownHostsFile()};
};

TEST_F(SimulatedMove, RootIsWritableOnlyInsideTheRemountBracket)
{
    EXPECT_NE(run("touch /usr/lib/probe"), 0);
    // The remount outlasts the command that asked for it, so / stays writable until the next line
    // closes the bracket.
    EXPECT_EQ(run("mount -o remount,rw / && touch /usr/lib/probe"), 0);
    EXPECT_EQ(run("mount -o remount,ro /"), 0);
    // The file is there, but deleting it changes a directory on the read-only root.
    EXPECT_NE(run("rm /usr/lib/probe"), 0);
    EXPECT_EQ(run("touch /home/root/probe /tmp/probe"), 0);
    // The semicolon makes / read-only again even when rm fails; the code compared is that of the
    // last mount.
    EXPECT_EQ(run("mount -o remount,rw / && rm /usr/lib/probe; mount -o remount,ro /"), 0);
    // Position 0 means that the log begins with this text, so the first mount recorded is the one
    // that opened the bracket.
    EXPECT_EQ(test::readFile(sim::path("/sim/log/mount.log")).find("-o remount,rw /"), 0u);
}

TEST_F(SimulatedMove, ReportsItsFirmwareVersion)
{
    EXPECT_EQ(out(". /etc/os-release; echo $IMG_VERSION"), "3.22.4.2\n");
}

TEST_F(SimulatedMove, SystemctlStopsAndStartsTheInterface)
{
    EXPECT_EQ(run("systemctl is-active xochitl"), 0);
    EXPECT_NE(out("pidof xochitl"), "");
    EXPECT_EQ(run("systemctl stop xochitl"), 0);
    EXPECT_NE(run("systemctl is-active xochitl"), 0);
    EXPECT_NE(run("pidof xochitl"), 0);
    EXPECT_EQ(run("systemctl start xochitl"), 0);
    EXPECT_EQ(run("pidof xochitl"), 0);
    // The name with and without ".service" must reach the same unit.
    EXPECT_EQ(run("systemctl restart xochitl.service && systemctl is-active xochitl.service"), 0);
}

TEST_F(SimulatedMove, UnitsComeFromUnitFilesAndStateFiles)
{
    // The quotes enclose the whole assignment, so the space stays in the value and the script sees
    // "hello there" rather than "hello".
    sim::putSystemFile("/usr/lib/systemd/system/demo.service",
                       "[Service]\nEnvironment=\"GREETING=hello there\"\nExecStart=/home/root/demo.sh\n"
                       "[Install]\nWantedBy=multi-user.target\n");
    // exec turns the shell into the sleep, so the unit's main process lives on and the unit counts
    // as active after the output is written.
    test::writeFile(sim::path("/home/root/demo.sh"),
                    "#!/bin/sh\necho \"$GREETING\" > /home/root/demo.out\nexec sleep 1000\n");
    // systemd learns of a new unit file through daemon-reload, so it has to come before the start.
    EXPECT_EQ(run("chmod +x /home/root/demo.sh && systemctl daemon-reload"), 0);
    EXPECT_EQ(run("systemctl start demo.service && systemctl is-active demo.service"), 0);
    // Starting such a unit does not wait for its script to get anywhere, hence the short sleep
    // before the file is read.
    EXPECT_EQ(out("sleep 0.2; cat /home/root/demo.out"), "hello there\n");
    EXPECT_EQ(run("systemctl stop demo.service"), 0);
    EXPECT_NE(run("systemctl is-active demo.service"), 0);

    // An empty file named after the unit makes its start fail; it is removed further down so that
    // the failure does not stick.
    test::writeFile(sim::path("/sim/state/systemctl/fail-start/demo.service"), "");
    const auto failed = m_ssh.exec("systemctl start demo.service");
    EXPECT_NE(failed.exitCode, 0);
    EXPECT_NE(failed.err.find("Job for demo.service failed"), std::string::npos);
    EXPECT_NE(run("systemctl start nonexistent.service"), 0);
    std::filesystem::remove(sim::path("/sim/state/systemctl/fail-start/demo.service"));

    // Enabling writes under the read-only root, as on the tablet.
    EXPECT_NE(run("systemctl enable demo.service"), 0);
    // s keeps the status of the bracketed work across the closing remount. If enable ends with 1,
    // s is 1, the remount returns 0 and the line still exits with 1.
    EXPECT_EQ(
        run("mount -o remount,rw / && systemctl enable demo.service; s=$?; mount -o remount,ro /; exit $s"),
        0);
    EXPECT_EQ(run("systemctl is-enabled demo.service"), 0);
    const std::string log = test::readFile(sim::path("/sim/log/systemctl.log"));
    EXPECT_NE(log.find("daemon-reload\n"), std::string::npos);
    EXPECT_NE(log.find("start demo.service\n"), std::string::npos);
}

// The tablet's init is a real systemd: what it keeps over a reboot is what
// the tablet keeps. /usr/lib/systemd/system persists; /etc/systemd/system,
// where "systemctl enable" puts its links, does not, nor do /run and /tmp.
TEST_F(SimulatedMove, IsRunByARealSystemdAndKeepsOnlyWhatPersistsOverAReboot)
{
    EXPECT_EQ(out("cat /proc/1/comm"), "systemd\n");
    // Both units get the same text, so whatever differs after the reboot comes from where their
    // links lie.
    const std::string unit =
        "[Service]\nExecStart=/bin/sleep 100000\n[Install]\nWantedBy=multi-user.target\n";
    sim::putSystemFile("/usr/lib/systemd/system/kept.service", unit);
    sim::putSystemFile("/usr/lib/systemd/system/enabled.service", unit);
    // The link target is read from the directory that holds the link: ../kept.service in
    // multi-user.target.wants leads to /usr/lib/systemd/system/kept.service.
    EXPECT_EQ(
        run("mount -o remount,rw / && mkdir -p /usr/lib/systemd/system/multi-user.target.wants && ln -s "
            "../kept.service /usr/lib/systemd/system/multi-user.target.wants/kept.service && systemctl "
            "enable enabled.service; s=$?; mount -o remount,ro /; exit $s"),
        0);
    EXPECT_EQ(
        run("mkdir -p /run/systemd/system && echo x >/run/systemd/system/kf-runtime && touch /tmp/scratch"),
        0);

    // The old session does not survive the reboot, so the client has to log in again before it
    // asks for anything.
    sim::reboot();
    m_ssh.connect(sim::host(), sim::password());
    EXPECT_EQ(run("systemctl is-active kept.service"), 0) << "a unit linked under /usr/lib starts at boot";
    EXPECT_NE(run("systemctl is-active enabled.service"), 0) << "systemctl enable's link went with /etc";
    EXPECT_EQ(run("systemctl is-active xochitl"), 0);
    EXPECT_NE(run("test -e /run/systemd/system/kf-runtime"), 0);
    EXPECT_NE(run("test -e /tmp/scratch"), 0);
    EXPECT_NE(run("touch /usr/lib/probe"), 0) << "/ is read-only from the boot on";
    // Stopped while its unit file still exists; the result is not checked, as this is only tidying
    // up.
    m_ssh.exec("systemctl stop kept.service");
    const sim::WritableSystem writable;
    // The link goes before the unit it points to. Removing a link leaves its target alone, and a
    // path that does not exist is no error.
    for (const char* p : {"/usr/lib/systemd/system/multi-user.target.wants/kept.service",
                          "/usr/lib/systemd/system/kept.service", "/usr/lib/systemd/system/enabled.service"})
        std::filesystem::remove(sim::path(p));
}

TEST_F(SimulatedMove, HasTheToolsTheProgramUses)
{
    // The loop ends at the first tool that is not found, so the whole line exits with 0 only if
    // each name resolves.
    EXPECT_EQ(run("for t in test cat cp rm mkdir rmdir chmod ln ls grep tr sleep yes pidof pkill kill "
                  "wget bash sha256sum; do command -v $t >/dev/null || { echo missing $t; exit 1; }; done"),
              0);
    // The single quotes keep the login shell from expanding anything, so it is bash that works out
    // 1+1 and runs the inner echo.
    EXPECT_EQ(out("bash -c 'i=1; echo $((i+1)) $(echo sub)'"), "2 sub\n");
    EXPECT_EQ(out("(echo in subshell) 2>/dev/null | cat"), "in subshell\n");
    // 1 is pkill's answer for "nothing matched"; a missing tool would give 127.
    EXPECT_EQ(run("pkill -f no-such-process-anywhere"), 1);
}

TEST_F(SimulatedMove, IsServedByDropbearWithAnSftpServerThatCanBeTakenAway)
{
    if (sim::server() != "dropbear")
        GTEST_SKIP() << "served by " << sim::server();
    EXPECT_EQ(out("test -x /usr/lib/sftp-server && echo there"), "there\n");
    EXPECT_EQ(m_ssh.downloadBytes("/etc/shells"), "/bin/sh\n/bin/bash\n");

    sim::setSftpServer(false);
    // What dropbear runs for the subsystem, through root's login shell.
    const CommandResult missing = m_ssh.exec("/usr/lib/sftp-server", 10);
    // Put back before the results are compared, so the expectations below are checked with the
    // server in place again.
    sim::setSftpServer(true);
    EXPECT_EQ(missing.exitCode, 127);
    EXPECT_NE(missing.err.find("No such file or directory"), std::string::npos) << missing.err;
    EXPECT_EQ(out("test -x /usr/lib/sftp-server && echo back"), "back\n");
}

TEST_F(SimulatedMove, CuttingEndsEverySessionAndWhatItStarted)
{
    SSHClient other{config::knownHostsFile()};
    other.connect(sim::host(), sim::password());
    // Opening a FIFO for reading blocks until a writer comes, and none does, so the cat runs until
    // the session is cut.
    sim::makeFifo("/sim/run/cut-test-fifo");
    sim::clearCommands();
    const std::string blocked = "cat /sim/run/cut-test-fifo";
    auto running = std::async(std::launch::async, [&] { return m_ssh.exec(blocked, 300); });
    // The log must hold this one command and nothing else, which is why it was cleared first.
    // Cutting any earlier could hit a command that has not started.
    ASSERT_TRUE(sim::eventually([&] { return sim::commands() == std::vector<std::string>{blocked}; }, 60));
    EXPECT_EQ(sim::sessionPids().size(), 2u);

    sim::cutSessions();
    EXPECT_THROW(running.get(), LinkLostError);
    // This client had nothing running when the link went, so the loss shows at its next command.
    EXPECT_THROW(other.exec("true", 10), SshError);
    EXPECT_TRUE(sim::sessionPids().empty());

    // What the session started went with it.
    m_ssh.connect(sim::host(), sim::password());
    // Arguments in cmdline are separated by NUL bytes, which tr makes into spaces. The ^ leaves
    // out the shell that runs this search: its own command line contains the text, but not at the
    // start. grep exits with 1 when it counts 0, so the printed number is compared and not the
    // code.
    const std::string find =
        "for p in /proc/[0-9]*; do tr '\\0' ' ' <$p/cmdline; echo; done | grep -c '^" + blocked + "'";
    EXPECT_EQ(out(find), "0\n");
    std::filesystem::remove(sim::path("/sim/run/cut-test-fifo"));
}

} // namespace
} // namespace keyferry
