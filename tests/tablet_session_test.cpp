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
    std::unique_ptr<test::TempHome> home;
    std::unique_ptr<TabletSession> session;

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
        home = std::make_unique<test::TempHome>();
        sim::link_up();
        session = std::make_unique<TabletSession>();
    }

    void cleanup()
    {
        session.reset();
        home.reset();
    }

    void connecting_goes_through_connecting_to_connected_and_starts_the_monitor()
    {
        QSignalSpy stateSpy(session.get(), &TabletSession::stateChanged);
        QSignalSpy busySpy(session.get(), &TabletSession::busyChanged);
        QSignalSpy connected(session.get(), &TabletSession::connected);
        session->connectToTablet(host(), password());
        QVERIFY(session->isBusy());
        QVERIFY(connected.wait(15000));
        QCOMPARE(states(stateSpy), (QList<State>{State::Connecting, State::Connected}));
        QCOMPARE(connected.at(0).at(0).toString(), host());
        QCOMPARE(busySpy.count(), 2);
        QVERIFY(!session->isBusy());
        QVERIFY(session->isConnected());
        QTRY_VERIFY(session->isMonitoring());
    }

    void a_wrong_password_ends_disconnected_with_the_reason()
    {
        QSignalSpy stateSpy(session.get(), &TabletSession::stateChanged);
        QSignalSpy failed(session.get(), &TabletSession::connectFailed);
        session->connectToTablet(host(), QStringLiteral("wrong"));
        QVERIFY(failed.wait(15000));
        QVERIFY(
            failed.at(0).at(0).toString().startsWith(QStringLiteral("The tablet refused the password.\n")));
        QCOMPARE(states(stateSpy), (QList<State>{State::Connecting, State::Disconnected}));
        QVERIFY(!session->isMonitoring());
    }

    void a_changed_host_key_is_reported_and_trusted_only_as_shown()
    {
        test::write_file(
            config::KNOWN_HOSTS_FILE(),
            sim::host() +
                " ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIOMqqnkVzrm0SdG6UOoqKLsabgH5C9okWi0dh2l9GKJl\n");
        QSignalSpy changed(session.get(), &TabletSession::hostKeyChanged);
        session->connectToTablet(host(), password());
        QVERIFY(changed.wait(15000));
        QCOMPARE(session->state(), State::Disconnected);
        QVERIFY(changed.at(0).at(4).toString().startsWith(QStringLiteral("SHA256:")));

        QSignalSpy connected(session.get(), &TabletSession::connected);
        session->trustKeyAndConnect(host(), password(), changed.at(0).at(2).toString(),
                                    changed.at(0).at(3).toString());
        QVERIFY(connected.wait(15000));
        QCOMPARE(test::read_file(config::KNOWN_HOSTS_FILE()), sim::host() + " " + sim::host_key() + "\n");
    }

    void a_lost_link_is_noticed_by_the_monitor_and_a_reconnect_works()
    {
        QSignalSpy connected(session.get(), &TabletSession::connected);
        session->connectToTablet(host(), password());
        QVERIFY(connected.wait(15000));
        QSignalSpy stateSpy(session.get(), &TabletSession::stateChanged);
        sim::cut_sessions();
        QTRY_COMPARE_WITH_TIMEOUT(session->state(), State::Lost, 15000);
        QVERIFY(!session->isMonitoring());

        session->connectToTablet(host(), password());
        QVERIFY(connected.wait(15000));
        QCOMPARE(states(stateSpy), (QList<State>{State::Lost, State::Connecting, State::Connected}));
    }

    void a_paused_monitor_sends_no_check_and_resumes_after_its_delay()
    {
        QSignalSpy connected(session.get(), &TabletSession::connected);
        session->connectToTablet(host(), password());
        QVERIFY(connected.wait(15000));
        session->pauseMonitor();
        QTest::qWait(500); // a check under way may still arrive
        sim::clear_commands();
        QTest::qWait(3500);
        QVERIFY(sim::commands().empty());

        QSignalSpy monitoring(session.get(), &TabletSession::monitoringChanged);
        session->resumeMonitor(1000);
        QVERIFY(!session->isMonitoring());
        QVERIFY(monitoring.wait(3000));
        QVERIFY(session->isMonitoring());
        QTRY_VERIFY_WITH_TIMEOUT(!sim::commands().empty(), 5000);
    }

    void work_reports_its_result_or_its_error_on_this_thread()
    {
        QSignalSpy connected(session.get(), &TabletSession::connected);
        session->connectToTablet(host(), password());
        QVERIFY(connected.wait(15000));

        QString out, error;
        QObject receiver;
        session->run(
            &receiver, [](SSHClient& ssh) { return ssh.exec("echo hi").out; },
            [&](const std::string& text) { out = QString::fromStdString(text); }, [](const QString&) {});
        session->run(
            &receiver, [](SSHClient&) -> int { throw std::runtime_error("no luck"); }, [](int) {},
            [&](const QString& message) { error = message; });
        QTRY_COMPARE(out, QStringLiteral("hi\n"));
        QTRY_COMPARE(error, QStringLiteral("no luck"));
        QTRY_VERIFY(!session->isBusy());

        // A receiver that is gone gets nothing, and the work still ends.
        auto* gone = new QObject;
        bool called = false;
        session->run(
            gone, [](SSHClient& ssh) { ssh.exec("sleep 1"); }, [&] { called = true; },
            [&](const QString&) { called = true; });
        delete gone;
        QVERIFY(!session->isBusy());
        QTest::qWait(1500);
        QVERIFY(!called);
    }

    void shutting_down_ends_a_running_command_at_once()
    {
        QSignalSpy connected(session.get(), &TabletSession::connected);
        session->connectToTablet(host(), password());
        QVERIFY(connected.wait(15000));
        QString error;
        QObject receiver;
        session->run(
            &receiver, [](SSHClient& ssh) { ssh.exec("sleep 30", 60); }, [] {},
            [&](const QString& message) { error = message; });
        QTest::qWait(300);
        session->shutdown(); // returns once the command has failed, long before its 30 seconds
        QVERIFY(!session->isConnected());
        QTRY_COMPARE(error, QStringLiteral("Not connected"));
    }
};

QTEST_MAIN(TabletSessionTest)
#include "tablet_session_test.moc"
