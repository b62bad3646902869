// The session object against the simulated Move: its states and signals as
// the cards see them.
#include "host/config.h"
#include "tablet_session.h"

#include "support/sim.h"
#include "support/temp_home.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QtTest>

using namespace keyferry;
using State = TabletSession::State;
namespace sim = keyferry::test::sim;

Q_DECLARE_METATYPE(keyferry::TabletSession::State)

class TabletSessionTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TempHome> m_home;
    std::unique_ptr<TabletSession> m_session;

    QString host() const { return QString::fromStdString(sim::host()); }
    QString password() const { return QString::fromStdString(sim::password()); }

    static QList<State> states(const QSignalSpy& spy)
    {
        QList<State> out;
        for (const auto& args : spy)
            out << args.at(0).value<State>();
        return out;
    }

private slots:
    void initTestCase()
    {
        if (!sim::available())
            QSKIP("no simulated Move (run through ctest)");
    }

    void init()
    {
        m_home = std::make_unique<test::TempHome>();
        sim::linkUp();
        m_session = std::make_unique<TabletSession>();
    }

    void cleanup()
    {
        m_session.reset();
        m_home.reset();
    }

    void connectingGoesThroughConnectingToConnectedAndStartsTheMonitor()
    {
        QSignalSpy stateSpy(m_session.get(), &TabletSession::stateChanged);
        QSignalSpy busySpy(m_session.get(), &TabletSession::busyChanged);
        QSignalSpy connected(m_session.get(), &TabletSession::connected);
        m_session->connectToTablet(host(), password());
        QVERIFY(m_session->isBusy());
        QVERIFY(connected.wait(15000));
        QCOMPARE(states(stateSpy), (QList<State>{State::Connecting, State::Connected}));
        QCOMPARE(connected.at(0).at(0).toString(), host());
        QCOMPARE(busySpy.count(), 2);
        QVERIFY(!m_session->isBusy());
        QVERIFY(m_session->isConnected());
        QTRY_VERIFY(m_session->isMonitoring());
    }

    void aWrongPasswordEndsDisconnectedWithTheReason()
    {
        QSignalSpy stateSpy(m_session.get(), &TabletSession::stateChanged);
        QSignalSpy failed(m_session.get(), &TabletSession::connectFailed);
        m_session->connectToTablet(host(), QStringLiteral("wrong"));
        QVERIFY(failed.wait(15000));
        QVERIFY(
            failed.at(0).at(0).toString().startsWith(QStringLiteral("The tablet refused the password.\n")));
        QCOMPARE(states(stateSpy), (QList<State>{State::Connecting, State::Disconnected}));
        QVERIFY(!m_session->isMonitoring());
    }

    void aChangedHostKeyIsReportedAndTrustedOnlyAsShown()
    {
        test::writeFile(
            config::knownHostsFile(),
            sim::host() +
                " ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIOMqqnkVzrm0SdG6UOoqKLsabgH5C9okWi0dh2l9GKJl\n");
        QSignalSpy changed(m_session.get(), &TabletSession::hostKeyChanged);
        m_session->connectToTablet(host(), password());
        QVERIFY(changed.wait(15000));
        QCOMPARE(m_session->state(), State::Disconnected);
        QVERIFY(changed.at(0).at(4).toString().startsWith(QStringLiteral("SHA256:")));

        QSignalSpy connected(m_session.get(), &TabletSession::connected);
        m_session->trustKeyAndConnect(host(), password(), changed.at(0).at(2).toString(),
                                      changed.at(0).at(3).toString());
        QVERIFY(connected.wait(15000));
        QCOMPARE(test::readFile(config::knownHostsFile()), sim::host() + " " + sim::hostKey() + "\n");
    }

    void aLostLinkIsNoticedByTheMonitorAndAReconnectWorks()
    {
        QSignalSpy connected(m_session.get(), &TabletSession::connected);
        m_session->connectToTablet(host(), password());
        QVERIFY(connected.wait(15000));
        QSignalSpy stateSpy(m_session.get(), &TabletSession::stateChanged);
        sim::cutSessions();
        QTRY_COMPARE_WITH_TIMEOUT(m_session->state(), State::Lost, 15000);
        QVERIFY(!m_session->isMonitoring());

        m_session->connectToTablet(host(), password());
        QVERIFY(connected.wait(15000));
        QCOMPARE(states(stateSpy), (QList<State>{State::Lost, State::Connecting, State::Connected}));
    }

    void aPausedMonitorSendsNoCheckAndResumesAfterItsDelay()
    {
        QSignalSpy connected(m_session.get(), &TabletSession::connected);
        m_session->connectToTablet(host(), password());
        QVERIFY(connected.wait(15000));
        m_session->pauseMonitor();
        QTest::qWait(500); // a check under way may still arrive
        sim::clearCommands();
        QTest::qWait(3500);
        QVERIFY(sim::commands().empty());

        QSignalSpy monitoring(m_session.get(), &TabletSession::monitoringChanged);
        m_session->resumeMonitor(1000);
        QVERIFY(!m_session->isMonitoring());
        QVERIFY(monitoring.wait(3000));
        QVERIFY(m_session->isMonitoring());
        QTRY_VERIFY_WITH_TIMEOUT(!sim::commands().empty(), 5000);
    }

    void workReportsItsResultOrItsErrorOnThisThread()
    {
        QSignalSpy connected(m_session.get(), &TabletSession::connected);
        m_session->connectToTablet(host(), password());
        QVERIFY(connected.wait(15000));

        QString out, error;
        QObject receiver;
        m_session->run(
            &receiver, [](SSHClient& ssh) { return ssh.exec("echo hi").out; },
            [&](const std::string& text) { out = QString::fromStdString(text); }, [](const QString&) {});
        m_session->run(
            &receiver, [](SSHClient&) -> int { throw std::runtime_error("no luck"); }, [](int) {},
            [&](const QString& message) { error = message; });
        QTRY_COMPARE(out, QStringLiteral("hi\n"));
        QTRY_COMPARE(error, QStringLiteral("no luck"));
        QTRY_VERIFY(!m_session->isBusy());

        // A receiver that is gone gets nothing, and the work still ends.
        auto* gone = new QObject;
        bool called = false;
        m_session->run(
            gone, [](SSHClient& ssh) { ssh.exec("sleep 1"); }, [&] { called = true; },
            [&](const QString&) { called = true; });
        delete gone;
        QVERIFY(!m_session->isBusy());
        QTest::qWait(1500);
        QVERIFY(!called);
    }

    void shuttingDownEndsARunningCommandAtOnce()
    {
        QSignalSpy connected(m_session.get(), &TabletSession::connected);
        m_session->connectToTablet(host(), password());
        QVERIFY(connected.wait(15000));
        QString error;
        QObject receiver;
        m_session->run(
            &receiver, [](SSHClient& ssh) { ssh.exec("sleep 30", 60); }, [] {},
            [&](const QString& message) { error = message; });
        QTest::qWait(300);
        m_session->shutdown(); // returns once the command has failed, long before its 30 seconds
        QVERIFY(!m_session->isConnected());
        QTRY_COMPARE(error, QStringLiteral("Not connected"));
    }
};

QTEST_MAIN(TabletSessionTest)
#include "tablet_session_test.moc"
