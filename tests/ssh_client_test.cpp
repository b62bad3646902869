/*
 * Drives SSHClient through logins, commands, transfers and terminal channels, mostly against the
 * simulated tablet, and compares what the client returns or throws with the commands and files the
 * simulator saw. Most fixtures connect in SetUp with a known-hosts file in a temporary home; the
 * login tests connect in their bodies, because the outcome of connect is what they check. Where a
 * link is cut or a client aborted under a running command, that command runs on a second thread
 * and the test waits for the simulator's log before it acts. The SFTP server and the
 * channel-opened hook outlive a single client, so fixtures put them back in TearDown.
 */
#include "host/config.h"
#include "transport/ssh_client.h"
#include "transport/ssh_connection.h"
#include "transport/ssh_errors.h"

#include "support/sim.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <atomic>
#include <functional>
#include <future>
#include <random>
#include <thread>

namespace keyferry {
namespace {

namespace sim = test::sim;
using test::readFile;
using test::writeFile;

// The seed is fixed, so each call yields the same sequence and a shorter result is the beginning
// of a longer one. Values run from 0 to 255, which brings in NUL, CR, LF and invalid UTF-8. The
// distribution works on int because the standard does not allow character types there.
std::string randomBytes(std::size_t n)
{
    std::mt19937 gen(42);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string data(n, '\0');
    for (auto& c : data)
        c = static_cast<char>(byte(gen));
    return data;
}

TEST(SshClientOffline, EverythingNeedsAConnectionFirst)
{
    test::TempHome home;
    SSHClient ssh{config::knownHostsFile()};
    EXPECT_FALSE(ssh.isConnected());
    // ADD_FAILURE records the fault and goes on, so one call that does not throw does not hide the
    // others. An exception of another type is not caught and fails the test.
    const auto expectNotConnected = [](auto&& call) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const NotConnectedError& e) {
            EXPECT_EQ(e.code(), FailureCode::NotConnected);
        }
    };
    expectNotConnected([&] { ssh.exec("true"); });
    expectNotConnected([&] { ssh.uploadString("x", "/tmp/x"); });
    expectNotConnected([&] { ssh.uploadBytes("x", "/tmp/x"); });
    expectNotConnected([&] { ssh.downloadBytes("/tmp/x"); });
    expectNotConnected([&] { ssh.openTerminal(); });
    // Disconnecting a client that never connected has to do nothing.
    EXPECT_NO_THROW(ssh.disconnect());
}

TEST(SshClientOffline, ATimeOutNamesTheLimitAsGiven)
{
    // The limit is a number turned into text: 30 must read "30" and 0.5 "0.5", without the padding
    // zeros of std::to_string.
    EXPECT_EQ(CommandTimeoutError(30, "sleep 40").failure().args,
              (std::vector<std::string>{"30", "sleep 40"}));
    EXPECT_EQ(CommandTimeoutError(0.5, "a; b").failure().args, (std::vector<std::string>{"0.5", "a; b"}));
}

TEST(SshClientOffline, UnreachableAddressFailsWithinTheLimit)
{
    test::TempHome home;
    SSHClient ssh{config::knownHostsFile()};
    // Nothing listens on port 9 of the loopback address.
    EXPECT_THROW(ssh.connect("127.0.0.1", "pw", 9, 2), SshError);
    // A failed connect must not leave the client half open.
    EXPECT_FALSE(ssh.isConnected());
}

class SshClientTest : public testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_SIM();
        m_ssh.connect(sim::host(), sim::password());
    }

    // Waits until the tablet has received the command, last.
    static bool sentLast(const std::string& cmd)
    {
        // Compares the newest entry only, so earlier commands in the log do no harm and it need
        // not be cleared first. The empty check guards back(). Returns false after 60 seconds,
        // hence the ASSERT at the callers.
        return sim::eventually(
            [&] {
                const auto sent = sim::commands();
                return !sent.empty() && sent.back() == cmd;
            },
            60);
    }

    // Declared before the client, so it is built first and destroyed last: the known-hosts path is
    // inside it.
    test::TempHome m_home;
    SSHClient m_ssh{config::knownHostsFile()};
};

TEST_F(SshClientTest, TrueOnAHealthyLinkReturnsNothingAndZero)
{
    EXPECT_TRUE(m_ssh.isConnected());
    const CommandResult r = m_ssh.exec("true", 3);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.exitCode, 0);
}

TEST_F(SshClientTest, OutputErrorTextAndExitCodeComeBackAsTheyAre)
{
    sim::clearCommands();
    const CommandResult r = m_ssh.exec("echo out; echo err >&2; printf 'a\\r\\nb'; exit 7");
    // The CR comes through and no newline is added at the end, so the output is not treated as
    // text to tidy.
    EXPECT_EQ(r.out, "out\na\r\nb");
    EXPECT_EQ(r.err, "err\n");
    EXPECT_EQ(r.exitCode, 7);
    // The tablet must receive the command exactly as given, with nothing wrapped around it.
    EXPECT_EQ(sim::commands(), std::vector<std::string>{"echo out; echo err >&2; printf 'a\\r\\nb'; exit 7"});
}

TEST_F(SshClientTest, InvalidUtf8BecomesReplacementCharacters)
{
    // Octal 377 and 300 are the bytes FF and C0, which never occur in valid UTF-8, so each becomes
    // U+FFFD (EF BF BD). 303 251 is C3 A9, a valid pair, and passes unchanged. The second printf
    // checks the error stream, where the bad byte is also the last one.
    const CommandResult r = m_ssh.exec("printf 'a\\377b\\303\\251'; printf '\\300' >&2");
    // The literal is split because a hex escape takes in every hex digit that follows: "\xBDb"
    // would be read as one escape.
    EXPECT_EQ(r.out, "a\xEF\xBF\xBD"
                     "b\xC3\xA9");
    EXPECT_EQ(r.err, "\xEF\xBF\xBD");
}

TEST_F(SshClientTest, ManyMegabytesOnBothStreamsAreCollectedWhole)
{
    // The limit only ends a hang: what is checked is that every byte arrives,
    // which on a slow machine (or under Wine) takes what it takes.
    const CommandResult r = m_ssh.exec(
        "head -c 12000000 /dev/zero | tr '\\0' o; head -c 3000000 /dev/zero | tr '\\0' e >&2", 900);
    EXPECT_EQ(r.out.size(), 12000000u);
    EXPECT_EQ(r.err.size(), 3000000u);
    // No position holds anything but 'o', so no byte of the error stream was mixed into the
    // output.
    EXPECT_EQ(r.out.find_first_not_of('o'), std::string::npos);
    EXPECT_EQ(r.exitCode, 0);
}

TEST_F(SshClientTest, ACommandOverItsLimitTimesOutAndTheSessionGoesOn)
{
    try {
        m_ssh.exec("sleep 5", 0.5);
        FAIL() << "no time-out";
    } catch (const CommandTimeoutError& e) {
        EXPECT_EQ(e.failure().args, (std::vector<std::string>{"0.5", "sleep 5"}));
    }
    // The time-out gives up one command, not the connection, so the next exec works without a new
    // login.
    EXPECT_TRUE(m_ssh.isConnected());
    EXPECT_EQ(m_ssh.exec("echo still here", 3).out, "still here\n");
}

TEST_F(SshClientTest, OutputThatOutlivesTheCommandCountsAgainstTheLimit)
{
    // dropbear closes the channel when the shell exits, whatever still holds its output.
    if (sim::server() != "openssh")
        GTEST_SKIP() << "only a server that keeps the channel open for the output";
    // The shell exits at once, but its background child keeps the output open.
    EXPECT_THROW(m_ssh.exec("sleep 3 &", 0.5), CommandTimeoutError);
}

TEST_F(SshClientTest, AChannelClosedWithoutExitStatusIsAFailure)
{
    // $$ is the shell that runs the command. Killed by a signal, it has no exit code of its own to
    // report, and that must not come back as 0, which callers read as success.
    const CommandResult r = m_ssh.exec("kill -9 $$");
    EXPECT_NE(r.exitCode, 0);
}

// Transfers, with the tablet's SFTP server and without one: then they go
// through shell commands, and must do all that SFTP does.
class SshTransfers : public SshClientTest, public testing::WithParamInterface<bool> {
protected:
    // The server has to be gone before the client connects, so the base SetUp runs last.
    // REQUIRE_SIM is repeated here because sim::server() is asked before the base gets its turn. A
    // skip returns from this function without connecting.
    void SetUp() override
    {
        REQUIRE_SIM();
        if (!GetParam()) {
            if (sim::server() != "dropbear")
                GTEST_SKIP() << "only a dropbear Move can do without an SFTP server";
            sim::setSftpServer(false);
        }
        SshClientTest::SetUp();
    }

    // GoogleTest calls TearDown after a skipped SetUp too, so the conditions mirror those under
    // which SetUp took the server away.
    void TearDown() override
    {
        if (sim::available() && !GetParam() && sim::server() == "dropbear")
            sim::setSftpServer(true);
    }
};

// Bool() runs each test with false and with true; the function turns the value into a readable
// suffix for the test's name.
INSTANTIATE_TEST_SUITE_P(SftpOrNot, SshTransfers, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& sftp) {
                             return sftp.param ? "WithSftp" : "WithoutSftp";
                         });

TEST_P(SshTransfers, FilesTravelByteForByteBothWays)
{
    // -a shows dot files as well, and grep -vx drops only the line that is exactly "blob". A
    // temporary file left by an upload therefore changes the listing.
    const std::string listing = "ls -a /home/root | grep -vx blob";
    const std::string before = m_ssh.exec(listing).out;
    // Covers the empty file, a single byte, the neighbouring sizes 261120 and 261121, and 4194304
    // bytes. All go to the same path, so each upload also replaces the one before.
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{255 * 1024},
                                   std::size_t{255 * 1024 + 1}, std::size_t{4 << 20}}) {
        const std::string data = randomBytes(size);
        m_ssh.uploadBytes(data, "/home/root/blob");
        // The stored file is compared before the download, because an upload and a download that
        // made matching mistakes would cancel out.
        EXPECT_EQ(readFile(sim::path("/home/root/blob")), data) << size;
        EXPECT_EQ(m_ssh.downloadBytes("/home/root/blob"), data) << size;
    }
    // Nothing is left beside the file.
    EXPECT_EQ(m_ssh.exec(listing).out, before);
}

TEST_P(SshTransfers, UploadsReplaceTheFileAndTranslateNothing)
{
    // The 5000 bytes come first so that the 19 bytes of the second upload would show a leftover
    // tail if the file were overwritten without being cut.
    m_ssh.uploadString(std::string(5000, 'x'), "/home/root/text");
    m_ssh.uploadString("line one\r\nline two\n", "/home/root/text");
    EXPECT_EQ(readFile(sim::path("/home/root/text")), "line one\r\nline two\n");

    const auto local = m_home.path() / "local.bin";
    writeFile(local, "from a local file\r\n");
    m_ssh.upload(local, "/home/root/copy");
    EXPECT_EQ(readFile(sim::path("/home/root/copy")), "from a local file\r\n");

    // A name the shell would otherwise take apart.
    m_ssh.uploadString("odd", "/home/root/it's $HOME; a*");
    // Read back through the Move's own ls: Windows allows no '*' in a file name.
    EXPECT_NE(m_ssh.exec("ls /home/root").out.find("it's $HOME; a*\n"), std::string::npos);
    EXPECT_EQ(m_ssh.downloadBytes("/home/root/it's $HOME; a*"), "odd");
}

TEST_P(SshTransfers, TransferErrorsSayWhatFailedAndLeaveTheSessionUsable)
{
    try {
        m_ssh.downloadBytes("/home/root/does-not-exist");
        FAIL() << "no error";
    } catch (const SshError& e) {
        // The message must carry both the reason and the path, whether SFTP or a shell command did
        // the work.
        EXPECT_NE(std::string(e.what()).find("No such file"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("/home/root/does-not-exist"), std::string::npos) << e.what();
    }
    // The root file system is read-only.
    try {
        m_ssh.uploadString("x", "/usr/new-file");
        FAIL() << "no error";
    } catch (const SshError& e) {
        EXPECT_NE(std::string(e.what()).find("/usr/new-file"), std::string::npos) << e.what();
    }
    // A refused upload leaves no empty or partial file behind.
    EXPECT_FALSE(std::filesystem::exists(sim::path("/usr/new-file")));
    // Here the local file is missing, so only the general std::runtime_error is asked for, not an
    // SshError.
    EXPECT_THROW(m_ssh.upload(m_home.path() / "missing", "/home/root/x"), std::runtime_error);
    EXPECT_EQ(m_ssh.exec("echo ok").out, "ok\n");
}

TEST_P(SshTransfers, TheLogSaysOnceAndAtOnceWhetherTheMoveHasAnSftpServer)
{
    // Static because the handler is a plain function pointer and its lambda cannot capture a
    // local. It outlives the test, so it is cleared for the second parameter.
    static QStringList warnings;
    warnings.clear();
    const auto previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg)
                warnings << text;
        });
    m_ssh.uploadString("one", "/home/root/one");
    m_ssh.uploadString("two", "/home/root/two");
    const std::string back = m_ssh.downloadBytes("/home/root/one");
    // The previous handler returns before the expectations run; from here on the list is only
    // read.
    qInstallMessageHandler(previous);
    EXPECT_EQ(back, "one");
    // Other warnings may turn up, so only those with this text count. Three transfers ran: with a
    // server they must give none of them, without one exactly one, not one per transfer.
    const auto told = warnings.filter(QStringLiteral("no SFTP server"));
    if (GetParam()) {
        EXPECT_TRUE(told.isEmpty()) << told.join(QLatin1Char('\n')).toStdString();
    } else {
        // With the tablet's own words.
        ASSERT_EQ(told.size(), 1) << warnings.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(told.front().contains(QStringLiteral("No such file or directory")))
            << told.front().toStdString();
    }
}

TEST_F(SshClientTest, TheTerminalChannelKeepsTalkingWhileACommandWaits)
{
    // Terminal and command share one session on two channels, so neither may hold the connection
    // while it waits.
    auto channel = m_ssh.openTerminal();
    // Written by the other thread and read by the loop below, hence atomic. It stands before the
    // future, whose destructor waits for that thread, so the flag outlives its writer.
    std::atomic<bool> sleeperDone = false;
    auto sleeper = std::async(std::launch::async, [&] {
        const auto r = m_ssh.exec("sleep 2", 10);
        sleeperDone = true;
        return r.exitCode;
    });

    // Wait until the sleep has really started on the tablet.
    ASSERT_TRUE(sentLast("sleep 2"));

    int answeredWhileSleeping = 0;
    for (int i = 0; i < 5; ++i) {
        const std::string marker = "pong-" + std::to_string(i);
        channel->send("echo " + marker + "\n");
        std::string seen;
        // The echo of the typed line holds "echo pong-i"; the answer is the marker on its own line.
        while (seen.find("\n" + marker) == std::string::npos) {
            // The limit applies to each wait, not to the whole answer, which may arrive in several
            // chunks.
            ASSERT_TRUE(channel->waitReadable(5));
            const std::string chunk = channel->recv(4096);
            // An empty chunk means the end of the channel; without this check the loop would go on
            // looking for a marker that cannot come.
            ASSERT_FALSE(chunk.empty()) << "channel closed";
            seen += chunk;
        }
        EXPECT_TRUE(m_ssh.isConnected());
        // An answer counts only if the sleep is still running. Reaching 5 shows that the answers
        // were not held back until the command ended.
        if (!sleeperDone)
            ++answeredWhileSleeping;
    }
    EXPECT_EQ(answeredWhileSleeping, 5);
    EXPECT_EQ(sleeper.get(), 0);

    channel->send("exit\n");
    // Drains the shell's last output until recv returns nothing, or until 5 seconds pass in
    // silence.
    while (channel->waitReadable(5) && !channel->recv(4096).empty()) {
    }
    // Reading past the end gives empty text again rather than an error.
    EXPECT_EQ(channel->recv(4096), "");
}

TEST_F(SshClientTest, CuttingTheLinkFailsTheRunningCommandAndIsConnectedTurnsFalse)
{
    // The sleep and its limit both last far longer than the test needs, so it is the cut that ends
    // the command.
    auto running = std::async(std::launch::async, [&] { return m_ssh.exec("sleep 30", 60); });
    ASSERT_TRUE(sentLast("sleep 30"));
    sim::cutSessions();
    // get() rethrows on this thread what exec threw on the other.
    EXPECT_THROW(running.get(), SshError);
    EXPECT_FALSE(m_ssh.isConnected());
    EXPECT_THROW(m_ssh.exec("true", 3), std::exception);

    // The same object can be used again after a lost link; it needs no more than another connect.
    m_ssh.connect(sim::host(), sim::password());
    EXPECT_EQ(m_ssh.exec("echo back", 3).out, "back\n");
}

TEST_F(SshClientTest, CuttingTheLinkWhileAWriteWaitsForRoomIsALostLink)
{
    // The shell sleeps and reads nothing: once the tablet's input buffers
    // are full (a raw terminal keeps what it cannot take), the channel's
    // window stays shut and the write waits for room.
    auto channel = m_ssh.openTerminal();
    channel->send("stty raw -echo; sleep 60\n");
    // send does not return while the window is shut, so it gets a thread of its own. The 8388608
    // bytes are meant to exceed whatever the buffers on the way can take.
    auto writing = std::async(std::launch::async, [&] { channel->send(std::string(8 << 20, 'x')); });
    // Still unfinished after 2 seconds means that the write is really waiting; cutting before that
    // would test an ordinary send.
    ASSERT_EQ(writing.wait_for(std::chrono::seconds(2)), std::future_status::timeout)
        << "the write found room";
    sim::cutSessions();
    // Not a stall reported once the write's limit runs out.
    EXPECT_THROW(writing.get(), LinkLostError);
    EXPECT_FALSE(m_ssh.isConnected());
}

TEST_F(SshClientTest, APacketBlackHoleEndsInATimeOutNotAHang)
{
    // Nothing closes the connection here, packets just stop arriving, so exec's own limit of 1
    // second is what ends the wait.
    sim::linkDown();
    EXPECT_THROW(m_ssh.exec("true", 1), CommandTimeoutError);
    // The link has to be up again before connect, which needs it for the new login.
    sim::linkUp();
    m_ssh.connect(sim::host(), sim::password());
    EXPECT_TRUE(m_ssh.isConnected());
}

TEST_F(SshClientTest, AbortEndsARunningCommandWithoutWaitingForIt)
{
    auto running = std::async(std::launch::async, [&] { return m_ssh.exec("sleep 20", 30); });
    ASSERT_TRUE(sentLast("sleep 20"));
    // Called from this thread while exec waits on the other. The error is NotConnectedError and
    // not a time-out or a lost link, so a caller can tell an ending it asked for itself.
    m_ssh.abort();
    EXPECT_THROW(running.get(), NotConnectedError);
    EXPECT_FALSE(m_ssh.isConnected());
}

TEST_F(SshClientTest, ConnectingAgainClosesTheOldSessionFirst)
{
    m_ssh.connect(sim::host(), sim::password());
    EXPECT_TRUE(m_ssh.isConnected());
    // The working session is given up before the new login is tried. When the password is refused
    // there is nothing to fall back on, and the client ends up not connected.
    EXPECT_THROW(m_ssh.connect(sim::host(), "wrong password"), SshError);
    EXPECT_FALSE(m_ssh.isConnected());
    EXPECT_THROW(m_ssh.exec("true"), NotConnectedError);
}

// --- A channel that the Move closes before anything starts on it -------------

// dropbear 2022.82 to 2024.85 closes a new channel before its command starts
// when a child of the session ends just then. A SIGCHLD sent to the session's
// server process does the same at the exact step wanted: right after the
// server confirmed the new channel. `times` channels in a row get it.
class EarlyClose : public SshClientTest {
protected:
    void SetUp() override
    {
        REQUIRE_SIM();
        if (sim::server() != "dropbear")
            GTEST_SKIP() << "dropbear's fault";
        SshClientTest::SetUp();
    }

    // The hook belongs to no client and its lambda holds this fixture's address, so it must be
    // gone before the fixture is.
    void TearDown() override { setChannelOpenedHook({}); }

    void closeEarly(int times)
    {
        setChannelOpenedHook([this, times](ChannelIo& channel) {
            // Counts the channel first, then compares. With times = 1 the first channel gives 1 >
            // 1, false, and is closed; the second gives 2 > 1 and is left alone. Channels past the
            // limit are still counted, so a test can see how many were opened.
            if (++m_opened > times)
                return;
            // A session that ended since it was listed has no child to lose.
            for (const int pid : sim::sessionPids())
                sim::run("kill -CHLD " + std::to_string(pid) + " 2>/dev/null || true");
            // Stays in the hook until the close has arrived, so the client's next step is certain
            // to meet a closed channel. Output and error text both go into dropped; the deadline
            // bounds the wait.
            const Deadline deadline(30);
            std::string dropped;
            while (!channel.isClosed()) {
                channel.readAvailable(dropped, &dropped);
                channel.pause(deadline);
            }
        });
    }

    // closeEarly does not reset this, so a test that arms the hook again must set it to 0 first.
    std::atomic<int> m_opened = 0;
};

TEST_F(EarlyClose, WhatNeverStartedIsAskedForOnceMoreOnANewChannel)
{
    struct Operation {
        std::string name;
        std::function<void()> run;
        std::vector<std::string> commands; // what the tablet ran
    };
    // The order matters: the download reads the file that the upload has just written. An empty
    // command list means that the simulator is to log nothing for that operation.
    const std::vector<Operation> operations = {
        {"command", [&] { EXPECT_EQ(m_ssh.exec("echo ran", 10).out, "ran\n"); }, {"echo ran"}},
        {"upload", [&] { m_ssh.uploadString("sent", "/home/root/sent"); }, {}},
        {"download", [&] { EXPECT_EQ(m_ssh.downloadBytes("/home/root/sent"), "sent"); }, {}},
        {"terminal",
         [&] {
             auto terminal = m_ssh.openTerminal();
             terminal->send("exit\n");
             while (terminal->waitReadable(10) && !terminal->recv(4096).empty()) {
             }
         },
         {}},
    };
    for (const auto& operation : operations) {
        SCOPED_TRACE(operation.name);
        sim::clearCommands();
        // Reset before the hook is armed; a count left from the previous operation would let the
        // first channel through.
        m_opened = 0;
        closeEarly(1);
        operation.run();
        setChannelOpenedHook({});
        // One channel closed early and one that did the work. A third would mean one attempt too
        // many, a single one that nothing was closed.
        EXPECT_EQ(m_opened, 2);
        // Once, on the second channel.
        EXPECT_EQ(sim::commands(), operation.commands);
    }
    EXPECT_EQ(readFile(sim::path("/home/root/sent")), "sent");
}

TEST_F(EarlyClose, ASecondEarlyCloseIsReportedAsSuch)
{
    // Both the first attempt and its one repetition are closed, so exec has to give up.
    closeEarly(2);
    sim::clearCommands();
    try {
        m_ssh.exec("echo ran", 10);
        FAIL() << "no error";
    } catch (const ChannelClosedError& e) {
        EXPECT_EQ(e.code(), FailureCode::ChannelClosedBeforeStart);
    }
    // The log is empty: the error's claim that nothing started holds, and a caller may ask again
    // without running the command twice.
    EXPECT_EQ(sim::commands(), std::vector<std::string>{});
    setChannelOpenedHook({});
    // Only the channels were lost; the session beneath them goes on.
    EXPECT_TRUE(m_ssh.isConnected());
    EXPECT_EQ(m_ssh.exec("echo still here", 3).out, "still here\n");
}

// --- Logging in --------------------------------------------------------------

class SshLogin : public testing::Test {
protected:
    void SetUp() override { REQUIRE_SIM(); }

    // Gives the user a key pair in ~/.ssh and lets the tablet accept it.
    void makeUserKey()
    {
        // ssh-keygen does not create the directory for the file named with -f.
        std::filesystem::create_directories(m_home.path() / ".ssh");
        // -N '' sets no passphrase, so the login has nothing to prompt for. The public half lands
        // beside the private one with .pub added.
        sim::run("ssh-keygen -q -t ed25519 -N '' -f " + sim::unixPath(m_home.path() / ".ssh/id_ed25519"));
        sim::authorizeKey(m_home.path() / ".ssh/id_ed25519.pub");
    }

    test::TempHome m_home;
};

TEST_F(SshLogin, AWrongPasswordIsRefusedWithAClearMessage)
{
    SSHClient ssh{config::knownHostsFile()};
    try {
        ssh.connect(sim::host(), "not the password");
        FAIL() << "connected";
    } catch (const SshError& e) {
        // The code is compared rather than the wording, which is only printed if the check fails.
        EXPECT_EQ(e.code(), FailureCode::PasswordRefused) << e.what();
    }
    EXPECT_FALSE(ssh.isConnected());
}

TEST_F(SshLogin, AnEmptyPasswordLogsInWithTheUsersKey)
{
    makeUserKey();
    SSHClient ssh{config::knownHostsFile()};
    // An empty password stands for "none given" and sends the client to the key in ~/.ssh.
    ssh.connect(sim::host(), "");
    EXPECT_EQ(ssh.exec("echo key", 3).out, "key\n");
}

TEST_F(SshLogin, AGivenPasswordIsTheOnlyThingTried)
{
    // The tablet would accept this key, so the failure shows that a refused password is not
    // followed by a silent try with the key.
    makeUserKey();
    SSHClient ssh{config::knownHostsFile()};
    EXPECT_THROW(ssh.connect(sim::host(), "wrong"), SshError);
}

TEST_F(SshLogin, WithoutPasswordOrKeyTheLoginFails)
{
    SSHClient ssh{config::knownHostsFile()};
    // An agent named by this variable could offer a key of its own; the temporary home holds none,
    // so nothing is left to log in with.
    qunsetenv("SSH_AUTH_SOCK");
    EXPECT_THROW(ssh.connect(sim::host(), ""), SshError);
}

TEST_F(SshLogin, TheUsersOwnOpenSshFilesChangeNothing)
{
    // If the client read this file, it would try port 2222 as another user and the login would
    // fail.
    writeFile(m_home.path() / ".ssh/config", "Host *\n  Port 2222\n  User nobody\n");
    writeFile(m_home.path() / ".ssh/known_hosts",
              "127.0.0.1 ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIOMqqnkVzrm0SdG6UOoqKLsabgH5C9okWi0dh2l9GKJl\n");
    SSHClient ssh{config::knownHostsFile()};
    ssh.connect(sim::host(), sim::password());
    EXPECT_EQ(ssh.exec("echo fine", 3).out, "fine\n");
}

TEST_F(SshLogin, TheFirstConnectionRecordsTheHostKey)
{
    SSHClient ssh{config::knownHostsFile()};
    ssh.connect(sim::host(), sim::password());
    EXPECT_EQ(ssh.knownHostsFile(), m_home.path() / ".keyferry/known_hosts");
    // One line per address: the address, a space, the key type with its base64 text, and a
    // newline.
    EXPECT_EQ(readFile(ssh.knownHostsFile()), sim::host() + " " + sim::hostKey() + "\n");
    ssh.connect(sim::host(), sim::password());
    // The second connection finds its key recorded and adds no second line.
    EXPECT_EQ(readFile(ssh.knownHostsFile()), sim::host() + " " + sim::hostKey() + "\n");
}

// What the address recorded before: another key of the type the tablet
// offers, or a key of a type it no longer offers at all. Either way the
// tablet's key is offered for the user's word, never a failed key exchange.
class ChangedHostKey : public SshLogin, public testing::WithParamInterface<const char*> {};

TEST_P(ChangedHostKey, IsRefusedWithTheNewKeyUntilTheOldOneIsForgotten)
{
    // Belongs to another address and must come through the refusal, the forgetting and the new
    // login unchanged.
    const std::string other =
        "10.11.99.1 ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIKeepThisLineForAnotherTablet00000000000000\n";
    const std::string stale = sim::host() + " " + GetParam() + "\n";
    SSHClient ssh{config::knownHostsFile()};
    writeFile(ssh.knownHostsFile(), other + stale);
    try {
        ssh.connect(sim::host(), sim::password());
        FAIL() << "connected";
    } catch (const HostKeyChangedError& e) {
        EXPECT_EQ(e.address, sim::host());
        // The error carries the key that was offered, not the recorded one, so a caller can show
        // the user what would be accepted.
        EXPECT_EQ(e.keyType + " " + e.keyBase64, sim::hostKey());
        // rfind with position 0 can match only at the start, so this tests the prefix.
        EXPECT_EQ(e.fingerprint.rfind("SHA256:", 0), 0u);
        EXPECT_EQ(e.failure().args, std::vector<std::string>{e.fingerprint});
    }
    EXPECT_FALSE(ssh.isConnected());
    // The refusal changes nothing on disk; a second attempt would be refused just the same.
    EXPECT_EQ(readFile(ssh.knownHostsFile()), other + stale);

    // Drops the entry of this address only. The next connect then treats the tablet as new and
    // records its key after the other line.
    EXPECT_TRUE(ssh.forgetHostKey(sim::host()));
    ssh.connect(sim::host(), sim::password());
    EXPECT_EQ(readFile(ssh.knownHostsFile()), other + sim::host() + " " + sim::hostKey() + "\n");
}

// Each value is a key type and its base64 text without an address, which the test puts in front.
// The three types differ, so at least two of them are not the type the tablet offers.
INSTANTIATE_TEST_SUITE_P(
    Recorded, ChangedHostKey,
    testing::Values(
        "ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIOMqqnkVzrm0SdG6UOoqKLsabgH5C9okWi0dh2l9GKJl",
        "ecdsa-sha2-nistp256 "
        "AAAAE2VjZHNhLXNoYTItbmlzdHAyNTYAAAAIbmlzdHAyNTYAAABBBMyt4ON6D1raneJi+D8EXaXkdRv7CQeC7S+Fz5I4"
        "glSTF38edXFdGe5zrXSjNTRWv2j9QuG1cPumXl/ZS+IumTc=",
        "ssh-rsa "
        "AAAAB3NzaC1yc2EAAAADAQABAAAAgQDavu4oo9lih2Oj0FZeUhoTOkZOAaKbADBcT2grDPGzqtlelEzbIsGgdCUmxaRK"
        "sMpL8lx5y5TOTm+YIGNi8idCFvCCycrIHvD5R1dETIv8S7ZmA+EMYqzIqoPuxmwPAsBVnfbsiTsX6SjKDlJ2lemE0xoZ"
        "oUey7+PJtfbOM2Qtmw=="));

} // namespace
} // namespace keyferry
