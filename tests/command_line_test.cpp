// The installed program's command line, run as a user would run it.
#include "single_instance.h"

#include "support/temp_home.h"

#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

namespace keyferry {
namespace {

struct ProcessRun {
    int exitCode = -1;
    QString output;
};

// Runs keyferry without a display, keeping this thread's event loop turning
// so that a SingleInstance here can answer it.
ProcessRun runKeyferry(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    process.start(QStringLiteral(KEYFERRY_BINARY), arguments);
    loop.exec();
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return {-1, QStringLiteral("still running after 20 s")};
    }
    // Windows writes its lines' ends as CR LF.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll()).remove(QLatin1Char('\r'))};
}

TEST(CommandLine, AnswersWithoutAWindow)
{
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* output;
    };
    const Case cases[] = {
        {{QStringLiteral("--version")}, 0, "^KeyFerry \\d+\\.\\d+\\.\\d+\\n$"},
        {{QStringLiteral("-v")}, 0, "^KeyFerry \\d+\\.\\d+\\.\\d+\\n$"},
        {{QStringLiteral("--help")}, 0, "Usage: keyferry \\[options\\].*--host <ADDRESS>.*--verbose"},
        {{QStringLiteral("--frobnicate")}, 2, "Unknown option 'frobnicate'.*Try 'keyferry --help'"},
        {{QStringLiteral("--host")}, 2, "Missing value after '--host'"},
        {{QStringLiteral("--host"), QStringLiteral("10.11.99.1; reboot")}, 2, "is not an address"},
    };
    // No display at all: these must not need one.
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const ProcessRun run = runKeyferry(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output.toStdString();
        const QRegularExpression expected(QString::fromLatin1(c.output),
                                          QRegularExpression::DotMatchesEverythingOption);
        EXPECT_TRUE(expected.match(run.output).hasMatch()) << run.output.toStdString();
    }
}

TEST(CommandLine, ASecondStartRaisesTheFirstAndEnds)
{
    // The instance's name follows the home folder: a fresh one keeps this
    // test apart from a KeyFerry the user may have open.
    test::TempHome home;
    SingleInstance first;
    ASSERT_EQ(first.start(), SingleInstance::Outcome::First);
    QStringList hosts;
    QObject::connect(&first, &SingleInstance::raiseRequested, [&](const QString& host) { hosts << host; });

    const ProcessRun second = runKeyferry({QStringLiteral("--host"), QStringLiteral("10.11.99.1")});
    EXPECT_EQ(second.exitCode, 0) << second.output.toStdString();
    EXPECT_EQ(hosts, QStringList{QStringLiteral("10.11.99.1")});
    // It ended before writing a log of its own: the first one owns the log.
    EXPECT_FALSE(std::filesystem::exists(home.path() / ".keyferry" / "keyferry.log"));

    const ProcessRun third = runKeyferry({});
    EXPECT_EQ(third.exitCode, 0) << third.output.toStdString();
    EXPECT_EQ(hosts, (QStringList{QStringLiteral("10.11.99.1"), QString()}));
}

} // namespace
} // namespace keyferry
