// The session object against the simulated Move: its states and signals as
// the cards see them.
#include "host/config.h"
#include "operations/operation.h"
#include "tablet_session.h"
#include "transport/ssh_client.h"
#include "transport/transport.h"

#include "support/sim.h"
#include "support/temp_home.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <atomic>

using namespace keyferry;
using State = TabletSession::State;
namespace sim = keyferry::test::sim;

// Each test drives one TabletSession over an SSHClient and judges it from outside: by signal
// spies, by the session's own getters and by the commands the simulated tablet has logged. Before
// each test init builds a new home and session with the link up; the test then connects, waits for
// the connected signal and, where it needs work on the tablet, starts a TestOperation around a
// lambda. A spy records only what is emitted after it was made, so it has to exist before the call
// whose signals it is to catch. Declaring State as a metatype lets it be read back from the
// QVariants a spy stores.
Q_DECLARE_METATYPE(keyferry::TabletSession::State)

namespace {

// Any work, as an operation.
class TestOperation final : public Operation {
public:
    // Takes no parent, so a test hands over a bare pointer to start(). A test that wants the
    // monitor paused has to pass a policy; the others get MonitorPolicy's defaults.
    explicit TestOperation(std::function<void(Transport&)> work, MonitorPolicy policy = {})
        : Operation(nullptr)
        , m_work(std::move(work))
        , m_policy(policy)
    {
    }
    QString busyText() const override { return QStringLiteral("Busy: testing"); }
    MonitorPolicy monitorPolicy() const override { return m_policy; }

protected:
    // Nothing is caught here: an exception from the lambda leaves run(), which is how a test makes
    // an operation fail.
    void run(Transport& link) override { m_work(link); }

private:
    // May hold references to a test's locals, so the test function must not return while the work
    // still runs.
    std::function<void(Transport&)> m_work;
    MonitorPolicy m_policy;
};

} // namespace

class TabletSessionTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TempHome> m_home;
    std::unique_ptr<TabletSession> m_session;

    QString host() const { return QString::fromStdString(sim::host()); }
    QString password() const { return QString::fromStdString(sim::password()); }

    // Takes the first argument of each recorded signal, in order of emission. Comparing the whole
    // list also catches a repeated or extra state, which a look at the final state would miss.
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
        // A skip in initTestCase skips every test of the class, so none of them runs into a
        // missing simulator.
        if (!sim::available())
            QSKIP("no simulated Move (run through ctest)");
    }

    void init()
    {
        // The home comes first, so that the known-hosts path handed to the client below is asked
        // for with the temporary home in place.
        m_home = std::make_unique<test::TempHome>();
        // A failed check returns from its test at once and may leave the link down; this keeps
        // that from spoiling the next test.
        sim::linkUp();
        m_session = std::make_unique<TabletSession>(std::make_shared<SSHClient>(config::knownHostsFile()));
    }

    void cleanup()
    {
        // The reverse of init: the session ends while its home still exists.
        m_session.reset();
        m_home.reset();
    }

    void connectingGoesThroughConnectingToConnectedAndStartsTheMonitor()
    {
        QSignalSpy stateSpy(m_session.get(), &TabletSession::stateChanged);
        QSignalSpy busySpy(m_session.get(), &TabletSession::busyChanged);
        QSignalSpy connected(m_session.get(), &TabletSession::connected);
        m_session->connectToTablet(host(), password());
        // Checked before the event loop has run again: the session must be busy from the call
        // itself, not from a later signal.
        QVERIFY(m_session->isBusy());
        QVERIFY(connected.wait(15000));
        QCOMPARE(states(stateSpy), (QList<State>{State::Connecting, State::Connected}));
        QCOMPARE(connected.at(0).at(0).toString(), host());
        // One change when the attempt begins and one when it ends.
        QCOMPARE(busySpy.count(), 2);
        QVERIFY(!m_session->isBusy());
        QVERIFY(m_session->isConnected());
        // Polled, because the monitor need not be running at the moment connected is emitted.
        QTRY_VERIFY(m_session->isMonitoring());
    }

    void aWrongPasswordEndsDisconnectedWithTheReason()
    {
        QSignalSpy stateSpy(m_session.get(), &TabletSession::stateChanged);
        QSignalSpy failed(m_session.get(), &TabletSession::connectFailed);
        m_session->connectToTablet(host(), QStringLiteral("wrong"));
        QVERIFY(failed.wait(15000));
        QCOMPARE(failed.at(0).at(0).value<OperationError>().code(), FailureCode::PasswordRefused);
        // The list also shows that the session never passed through Connected on the way.
        QCOMPARE(states(stateSpy), (QList<State>{State::Connecting, State::Disconnected}));
        QVERIFY(!m_session->isMonitoring());
    }

    void aChangedHostKeyIsReportedAndTrustedOnlyAsShown()
    {
        // Records a different key for the simulator's address, so the key the server presents
        // cannot match.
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
        // Hands back the two values the signal carried, so what gets trusted is the key that was
        // reported and not one fetched anew.
        m_session->trustKeyAndConnect(host(), password(), changed.at(0).at(2).toString(),
                                      changed.at(0).at(3).toString());
        QVERIFY(connected.wait(15000));
        // Compares the whole file: the old line must be gone, not merely joined by the new one.
        QCOMPARE(test::readFile(config::knownHostsFile()), sim::host() + " " + sim::hostKey() + "\n");
    }

    void aLostLinkIsNoticedByTheMonitorAndAReconnectWorks()
    {
        QSignalSpy connected(m_session.get(), &TabletSession::connected);
        m_session->connectToTablet(host(), password());
        QVERIFY(connected.wait(15000));
        // Made after connecting, so the list compared at the end begins with Lost.
        QSignalSpy stateSpy(m_session.get(), &TabletSession::stateChanged);
        sim::cutSessions();
        // Killed sessions lead straight to Lost; the final list has no Unsure, unlike the one for
        // a tablet that merely falls silent.
        QTRY_COMPARE_WITH_TIMEOUT(m_session->state(), State::Lost, 15000);
        QVERIFY(!m_session->isMonitoring());

        m_session->connectToTablet(host(), password());
        // The spy already holds the first connection, but wait() returns true only for a further
        // emission.
        QVERIFY(connected.wait(15000));
        QCOMPARE(states(stateSpy), (QList<State>{State::Lost, State::Connecting, State::Connected}));
    }

    // A tablet that stops answering while nothing runs: one missed check
    // makes the link unsure, a second one lost.
    void anIdleTabletThatStopsAnsweringIsUnsureThenLost()
    {
        QSignalSpy connected(m_session.get(), &TabletSession::connected);
        m_session->connectToTablet(host(), password());
        QVERIFY(connected.wait(15000));
        // The checks are what notice the silence, so they must be running before the link goes
        // down.
        QTRY_VERIFY(m_session->isMonitoring());
        QSignalSpy stateSpy(m_session.get(), &TabletSession::stateChanged);
        sim::linkDown();
        // Polling could step over the short Unsure state; the spy keeps it for the comparison
        // below.
        QTRY_COMPARE_WITH_TIMEOUT(m_session->state(), State::Lost, 30000);
        sim::linkUp();
        QCOMPARE(states(stateSpy), (QList<State>{State::Unsure, State::Lost}));
    }

    // A missed check while work runs (a busy tablet, or a link that hangs a
    // while): the session stays, the work ends on its own, and the next
    // answer makes the link sure again.
    void aMissedCheckLeavesRunningWorkAlone()
    {
        QSignalSpy connected(m_session.get(), &TabletSession::connected);
        m_session->connectToTablet(host(), password());
        QVERIFY(connected.wait(15000));
        QTRY_VERIFY(m_session->isMonitoring());
        // Work beside the command lock, as the pairing dialogue's: the checks
        // go on meanwhile. It waits out the tablet's silence on its own.
        std::atomic<bool> running = false;
        // Sleeps for 12 seconds without using its Transport, so the dead link cannot make the work
        // itself fail. The flag tells the test when the work has really begun.
        auto* work = new TestOperation([&running](Transport&) {
            running = true;
            QThread::sleep(12);
        });
        QSignalSpy succeeded(work, &Operation::succeeded);
        QSignalSpy failed(work, &Operation::failed);
        QVERIFY(m_session->start(work));
        // The link may drop only once the work runs; otherwise this would be the idle case, which
        // ends in Lost.
        QTRY_VERIFY_WITH_TIMEOUT(running, 30000);
        sim::linkDown();
        QTRY_COMPARE_WITH_TIMEOUT(m_session->state(), State::Unsure, 15000);
        QVERIFY(m_session->isConnected());
        sim::linkUp();
        // Waits for either outcome, so that a failure ends the wait at once and its text can be
        // shown below.
        QTRY_COMPARE_WITH_TIMEOUT(succeeded.count() + failed.count(), 1, 90000);
        QVERIFY2(
            succeeded.count() == 1,
            qPrintable(failed.isEmpty() ? QString() : failed.at(0).at(0).value<OperationError>().text()));
        QTRY_COMPARE_WITH_TIMEOUT(m_session->state(), State::Connected, 30000);
        QVERIFY(m_session->isMonitoring());
    }

    void anOperationThatPausesTheMonitorSendsNoCheckAndResumesItAfterItsDelay()
    {
        QSignalSpy connected(m_session.get(), &TabletSession::connected);
        m_session->connectToTablet(host(), password());
        QVERIFY(connected.wait(15000));
        QTRY_VERIFY(m_session->isMonitoring());
        // The work lasts 4000 ms. The two waits below add up to 3500 ms, so the command log is
        // read while the monitor must still be paused.
        m_session->start(new TestOperation([](Transport&) { QThread::msleep(4000); },
                                           {.pause = true, .resumeDelayMs = 1000}));
        QVERIFY(!m_session->isMonitoring());
        QTest::qWait(500); // a check under way may still arrive
        sim::clearCommands();
        QTest::qWait(3000);
        QVERIFY(sim::commands().empty());

        // Made while the work still runs, so the monitor's return cannot slip by before the spy
        // listens.
        QSignalSpy monitoring(m_session.get(), &TabletSession::monitoringChanged);
        QTRY_VERIFY_WITH_TIMEOUT(!m_session->isBusy(), 5000);
        // The work is over, but the 1000 ms delay is not: the monitor must still be off here.
        QVERIFY(!m_session->isMonitoring());
        QVERIFY(monitoring.wait(3000));
        QVERIFY(m_session->isMonitoring());
        QTRY_VERIFY_WITH_TIMEOUT(!sim::commands().empty(), 5000);
    }

    // Work started by a listener as the last work ends (an operation, or the
    // connection attempt) keeps the monitor paused for as long as it runs.
    void workStartedAsTheLastEndsKeepsTheMonitorPaused_data()
    {
        QTest::addColumn<bool>("afterConnecting");
        QTest::newRow("after an operation") << false;
        QTest::newRow("after connecting") << true;
    }

    void workStartedAsTheLastEndsKeepsTheMonitorPaused()
    {
        QFETCH(bool, afterConnecting);
        QSignalSpy connected(m_session.get(), &TabletSession::connected);
        if (!afterConnecting) {
            m_session->connectToTablet(host(), password());
            QVERIFY(connected.wait(15000));
            QTRY_VERIFY(m_session->isMonitoring());
        }

        bool secondStarted = false;
        bool monitoredDuringSecond = false;
        // Reacts to the first change to not busy and starts the second work from inside that
        // signal. The flag is set before start(), so signals the second work causes find it set,
        // and its end does not start a third.
        connect(m_session.get(), &TabletSession::busyChanged, this, [&](bool busy) {
            if (busy || secondStarted)
                return;
            secondStarted = true;
            m_session->start(new TestOperation([](Transport&) { QThread::msleep(2500); }, {.pause = true}));
        });
        // Only takes note: a failed QVERIFY in here would return from the lambda and not from the
        // test.
        connect(m_session.get(), &TabletSession::monitoringChanged, this, [&](bool on) {
            if (on && secondStarted && m_session->isBusy())
                monitoredDuringSecond = true;
        });
        // When connecting, the attempt itself is the first work. Otherwise it is an empty
        // operation with a resume delay of 0, so the monitor falls due just as the second work
        // begins.
        if (afterConnecting)
            m_session->connectToTablet(host(), password());
        else
            m_session->start(new TestOperation([](Transport&) {}, {.pause = true, .resumeDelayMs = 0}));
        // Without secondStarted this could pass in a gap before the second work exists.
        QTRY_VERIFY_WITH_TIMEOUT(secondStarted && !m_session->isBusy(), 15000);
        QVERIFY(!monitoredDuringSecond);
        QTRY_VERIFY_WITH_TIMEOUT(m_session->isMonitoring(), 15000);
    }

    void operationsRunOneAtATimeAndReportOnThisThread()
    {
        QSignalSpy connected(m_session.get(), &TabletSession::connected);
        m_session->connectToTablet(host(), password());
        QVERIFY(connected.wait(15000));

        QString out;
        auto* echo = new TestOperation(
            [&](Transport& link) { out = QString::fromStdString(link.exec("echo hi").out); });
        QSignalSpy echoed(echo, &Operation::succeeded);
        QVERIFY(m_session->start(echo));
        QCOMPARE(m_session->busyText(), QStringLiteral("Busy: testing"));
        // Another one while it runs is refused at once, not queued: start()
        // says so, and the operation goes without a word of its own.
        QPointer<Operation> second = new TestOperation([](Transport&) {});
        QSignalSpy refused(second.data(), &Operation::failed);
        QVERIFY(!m_session->start(second));
        QVERIFY(echoed.wait(5000));
        QCOMPARE(out, QStringLiteral("hi\n"));
        QTRY_VERIFY(second.isNull());
        QCOMPARE(refused.count(), 0);
        QTRY_VERIFY(!m_session->isBusy());

        auto* failing = new TestOperation([](Transport&) { throw std::runtime_error("no luck"); });
        QSignalSpy failed(failing, &Operation::failed);
        QVERIFY(m_session->start(failing));
        QVERIFY(failed.wait(5000));
        const auto error = failed.at(0).at(0).value<OperationError>();
        QCOMPARE(error.code(), FailureCode::Unexpected);
        QCOMPARE(error.detail(), QStringLiteral("Something went wrong: no luck"));
    }

    void shuttingDownEndsARunningCommandAtOnce()
    {
        QSignalSpy connected(m_session.get(), &TabletSession::connected);
        m_session->connectToTablet(host(), password());
        QVERIFY(connected.wait(15000));
        // Neither the command's 30 seconds nor its limit of 60 can end it within the 15 seconds
        // allowed below; only the shutdown can.
        auto* sleeping = new TestOperation([](Transport& link) { link.exec("sleep 30", 60); });
        QSignalSpy failed(sleeping, &Operation::failed);
        sim::clearCommands();
        m_session->start(sleeping);
        // Waits until the tablet has logged the command, so the shutdown meets one that is under
        // way.
        QTRY_VERIFY_WITH_TIMEOUT(std::ranges::count(sim::commands(), std::string("sleep 30")) == 1, 60000);
        QElapsedTimer timer;
        timer.start();
        m_session->shutdown(); // returns once the command has failed, long before its 30 seconds
        QVERIFY(timer.elapsed() < 15000);
        QVERIFY(!m_session->isConnected());
        // wait() counts only new emissions, so the failure has to be delivered by the event loop
        // after shutdown() has returned.
        QVERIFY(failed.wait(5000));
        QCOMPARE(failed.at(0).at(0).value<OperationError>().code(), FailureCode::NotConnected);
    }
};

// Supplies main() with an application object, whose event loop the waits above run on. The moc
// file is included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TabletSessionTest)
#include "tablet_session_test.moc"
