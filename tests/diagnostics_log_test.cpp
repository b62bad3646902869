/*
 * Checks the diagnostics log by what ends up on disk. Each test installs the log through the
 * fixture, writes through Qt logging categories, and then looks at the current file, its numbered
 * older files or what lastLines() returns. The last test logs a real SSH session against the
 * simulated tablet and searches the file for secrets.
 */
#include "host/config.h"
#include "host/diagnostics_log.h"
#include "transport/ssh_client.h"

#include "support/private_files.h"
#include "support/sim.h"
#include "support/temp_home.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

#include <filesystem>

namespace keyferry {
namespace {

namespace fs = std::filesystem;
namespace sim = test::sim;

Q_LOGGING_CATEGORY(lcTest, "keyferry.test")

// The log for the life of the object, in a fresh settings folder.
class LogFixture : public testing::Test {
protected:
    void start(std::int64_t maxBytes, int keptOldFiles)
    {
        diagnostics::LogOptions options;
        options.file = diagnostics::defaultLogFile();
        options.maxFileBytes = maxBytes;
        options.keptOldFiles = keptOldFiles;
        diagnostics::install(options);
    }
    // Also runs after tests that have already uninstalled the log, so uninstall() has to accept a
    // second call.
    void TearDown() override { diagnostics::uninstall(); }

    fs::path file(int n = 0) const
    {
        fs::path p = diagnostics::defaultLogFile();
        if (n > 0)
            p += "." + std::to_string(n);
        return p;
    }

    // Destroyed only after TearDown(), so the log is uninstalled while this object still exists.
    test::TempHome m_home;
};

TEST_F(LogFixture, RotationKeepsEveryFileUnderItsBoundAndTheNewestLinesInOrder)
{
    struct Case {
        std::int64_t maxBytes;
        int kept;
    };
    for (const Case c : {Case{4096, 2}, Case{2048, 1}, Case{4096, 0}}) {
        SCOPED_TRACE(testing::Message() << c.maxBytes << " bytes, " << c.kept << " old files");
        // Clears what the previous case left: the first keeps file 2, which the second, keeping
        // one, expects to be absent.
        for (int n = 0; n <= 3; ++n)
            fs::remove(file(n));
        start(c.maxBytes, c.kept);
        // Each text has 72 characters, so 500 make at least 36000 bytes, well beyond the 12288
        // that three files of 4096 can hold.
        for (int i = 0; i < 500; ++i)
            qCInfo(lcTest, "message %03d %s", i, QByteArray(60, 'x').constData());
        // One message far larger than a whole file.
        qCWarning(lcTest) << QString(100000, QLatin1Char('y'));
        qCInfo(lcTest, "the last message");

        for (int n = 0; n <= c.kept; ++n) {
            ASSERT_TRUE(fs::exists(file(n))) << file(n);
            EXPECT_LE(static_cast<std::int64_t>(fs::file_size(file(n))), c.maxBytes) << file(n);
        }
        EXPECT_FALSE(fs::exists(file(c.kept + 1)));

        // With no old file kept, the huge line went with the rotation the last line made.
        const QStringList last = diagnostics::lastLines(2);
        // Fatal on a mismatch, since the checks below index into the list.
        ASSERT_EQ(last.size(), c.kept > 0 ? 2 : 1);
        EXPECT_TRUE(last.last().endsWith(QStringLiteral("I keyferry.test: the last message")));
        if (c.kept > 0) {
            // QDebug puts a QString in quotes, hence the opening one; the cut message ends in dots
            // instead of a closing quote.
            EXPECT_TRUE(last[0].contains(QStringLiteral("W keyferry.test: \"yyyy")) &&
                        last[0].endsWith(QStringLiteral("y...")))
                << last[0].left(80).toStdString();
        }
        diagnostics::uninstall();
    }
}

TEST_F(LogFixture, LastLinesReachIntoTheRotatedFile)
{
    start(2048, 2);
    for (int i = 0; i < 60; ++i)
        qCInfo(lcTest, "line %02d", i);
    const QStringList last = diagnostics::lastLines(40);
    ASSERT_EQ(last.size(), 40);
    for (int i = 0; i < 40; ++i)
        EXPECT_TRUE(last[i].endsWith(QStringLiteral("line %1").arg(20 + i, 2, 10, QLatin1Char('0'))))
            << last[i].toStdString();
}

TEST_F(LogFixture, OnlyTheUserCanReadTheLog)
{
    // An older run's file and folder, open to everyone.
    test::openToEveryone(file().parent_path());
    test::writeFile(file(), "old line\n");
    fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::others_read);
    // 50 texts of 43 characters exceed 1024 bytes, so the log rotates and file(1) is checked too.
    start(1024, 1);
    for (int i = 0; i < 50; ++i)
        qCInfo(lcTest, "line %02d and some more text to fill the file", i);
    EXPECT_TRUE(test::isPrivate(file().parent_path()));
    EXPECT_TRUE(test::isPrivate(file()));
    EXPECT_TRUE(test::isPrivate(file(1)));
}

// Everything the session does is logged, the password and the files' contents never.
TEST_F(LogFixture, OnMoveTheLogNamesCommandsButNeverThePasswordOrFileContents)
{
    REQUIRE_SIM();
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
    // Big enough to keep this short session in the one file searched below.
    start(1024 * 1024, 2);
    const std::string secretContent = "file-content-marker-7f3a";
    {
        // The scope ends the client before the log is uninstalled, so messages from its closing
        // are searched too.
        SSHClient ssh{config::knownHostsFile()};
        // The wrong password contains the right one, so a single search finds either in the log.
        EXPECT_THROW(ssh.connect(sim::host(), "wrong-" + sim::password()), std::exception);
        ssh.connect(sim::host(), sim::password());
        EXPECT_EQ(ssh.exec("echo hello; exit 3").exitCode, 3);
        ssh.uploadString(secretContent, "/tmp/kf-log-test");
        EXPECT_EQ(ssh.downloadBytes("/tmp/kf-log-test"), secretContent);
        EXPECT_THROW(ssh.exec("sleep 5", 0.3), std::exception);
    }
    diagnostics::uninstall();
    // Filter rules hold for the whole process and would otherwise carry over into later tests.
    QLoggingCategory::setFilterRules({});

    const std::string log = test::readFile(file());
    EXPECT_EQ(log.find(sim::password()), std::string::npos) << log;
    EXPECT_EQ(log.find(secretContent), std::string::npos) << log;
    // Not an empty log: what ran is there, with its outcome.
    EXPECT_NE(log.find("keyferry.ssh: exec echo hello; exit 3 -> exit 3 in "), std::string::npos) << log;
    // 24 is the length of secretContent: the size may be logged, the content not.
    EXPECT_NE(log.find("keyferry.ssh: upload /tmp/kf-log-test (24 bytes) in "), std::string::npos) << log;
    EXPECT_NE(log.find("keyferry.ssh: download /tmp/kf-log-test (24 bytes) in "), std::string::npos) << log;
    EXPECT_NE(log.find("keyferry.ssh: exec sleep 5 -> timed out after 0.3 s"), std::string::npos) << log;
}

} // namespace
} // namespace keyferry
