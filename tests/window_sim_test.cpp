// The window against the simulated Move: connecting, the link monitor, the
// lost link and the changed host key, as a user meets them.
#include "card.h"
#include "host/config.h"
#include "main_window.h"
#include "questions.h"
#include "styles.h"
#include "tablet_session.h"

#include "support/sim.h"
#include "support/stored_password.h"
#include "support/temp_home.h"
#include "support/window_on_move.h"

#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QtTest>

using namespace keyferry;
using CardStatus = Card::Status;
namespace sim = keyferry::test::sim;

class WindowSimTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TempHome> m_home;
    std::unique_ptr<MainWindow> m_app;
    std::unique_ptr<test::WindowDriver> m_ui;

    void openWindow() { test::openWindow(m_app, m_ui); }

    void connectWith(const QString& password)
    {
        m_ui->connectWith(QStringLiteral("  ") + QString::fromStdString(sim::host()) + QStringLiteral(" "),
                          password);
    }

    QString status() const { return m_ui->text(QStringLiteral("connectionStatus")); }

    void waitConnected() { QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Connected"), 15000); }

private slots:
    void initTestCase()
    {
        if (!sim::available())
            QSKIP("no simulated Move (run through ctest)");
        styles::configureApplication(*qApp);
    }

    void init()
    {
        m_home = std::make_unique<test::TempHome>();
        test::forgetStoredPassword();
        sim::linkUp();
    }

    void cleanup()
    {
        questions::setAnswerForTests({});
        m_ui.reset();
        m_app.reset();
        test::forgetStoredPassword();
        m_home.reset();
    }

    void connectingRemembersTheAddressAndPasswordAndStartsTheMonitor()
    {
        openWindow();
        connectWith(QStringLiteral(" ") + QString::fromStdString(sim::password()) + QStringLiteral(" "));
        QCOMPARE(status(), QStringLiteral("Connecting..."));
        QCOMPARE(styles::toneOf(m_ui->label(QStringLiteral("connectionStatus"))), QStringLiteral("warning"));
        QVERIFY(!m_ui->button(QStringLiteral("connectButton"))->isEnabled());
        waitConnected();
        QCOMPARE(styles::toneOf(m_ui->label(QStringLiteral("connectionStatus"))), QStringLiteral("success"));
        QCOMPARE(m_ui->status(QStringLiteral("connection")), CardStatus::Done);
        QVERIFY(!m_ui->button(QStringLiteral("connectButton"))->isEnabled());
        // Once the state probe has answered, the cards' actions are on.
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->session().isBusy(), 30000);
        for (const char* b : {"serviceButton", "scanButton", "nativeAppButton"})
            QVERIFY(m_ui->button(QString::fromLatin1(b))->isEnabled());
        QVERIFY(m_app->session().isMonitoring());

        const auto saved = config::load();
        QCOMPARE(config::textValue(saved, "ip"), sim::host());
        QCOMPARE(config::textValue(saved, "password_b64"), std::string());
        // The credential store is written in the background.
        QTRY_COMPARE(test::storedPassword(), std::optional<std::string>(sim::password()));

        // The monitor checks the link every three seconds.
        sim::clearCommands();
        const auto checks = [] {
            const auto cmds = sim::commands();
            return std::count(cmds.begin(), cmds.end(), "true");
        };
        QTRY_VERIFY_WITH_TIMEOUT(checks() >= 2, 10000);
    }

    // Another address (USB to Wi-Fi, a second tablet) at any time, by the
    // button or Return in the password field, but never while work runs on
    // the tablet, which a new login would cut mid-way.
    void anotherAddressConnectsWhenNoWorkRuns_data()
    {
        QTest::addColumn<bool>("byReturn");
        QTest::newRow("button") << false;
        QTest::newRow("return in the password field") << true;
    }

    void anotherAddressConnectsWhenNoWorkRuns()
    {
        QFETCH(bool, byReturn);
        openWindow();
        connectWith(QString::fromStdString(sim::password()));
        waitConnected();
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->session().isBusy(), 30000);
        QVERIFY(m_ui->button(QStringLiteral("connectButton"))->isEnabled());

        // While a scan runs, neither starts anything.
        m_ui->button(QStringLiteral("scanButton"))->click();
        QVERIFY(m_app->session().isBusy());
        QVERIFY(!m_ui->button(QStringLiteral("connectButton"))->isEnabled());
        QSignalSpy states(&m_app->session(), &TabletSession::stateChanged);
        QTest::keyClick(m_ui->edit(QStringLiteral("passwordEdit")), Qt::Key_Return);
        QCOMPARE(states.count(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->session().isBusy(), 30000);

        m_ui->edit(QStringLiteral("addressEdit"))->setText(QStringLiteral("localhost"));
        if (byReturn)
            QTest::keyClick(m_ui->edit(QStringLiteral("passwordEdit")), Qt::Key_Return);
        else
            m_ui->button(QStringLiteral("connectButton"))->click();
        QCOMPARE(m_app->session().state(), TabletSession::State::Connecting);
        waitConnected();
        QCOMPARE(config::textValue(config::load(), "ip"), std::string("localhost"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->session().isBusy(), 30000); // the new tablet's state is read
        QVERIFY(m_app->session().isMonitoring());
    }

    // The tablet answers nothing for a while: the window says so at once,
    // and it is connected again when the tablet answers.
    void aTabletThatStopsAnsweringForAWhileIsShownAsSuch()
    {
        openWindow();
        connectWith(QString::fromStdString(sim::password()));
        waitConnected();
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->session().isBusy(), 30000);
        sim::linkDown();
        QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("The Move does not answer; waiting for it..."),
                                  15000);
        QCOMPARE(m_ui->status(QStringLiteral("connection")), CardStatus::Running);
        QVERIFY(!m_ui->button(QStringLiteral("serviceButton"))->isEnabled());
        sim::linkUp();
        // Nothing ran, so a second miss may have ended the session already:
        // either way the window leads on, to "Connected" or to "Connect".
        QTRY_VERIFY_WITH_TIMEOUT(
            status() == QStringLiteral("Connected") || status() == QStringLiteral("Disconnected"), 30000);
        QVERIFY(m_ui->button(QStringLiteral("connectButton"))->isEnabled());
    }

    void aWrongPasswordFailsAndChangesNoSetting()
    {
        openWindow();
        connectWith(QStringLiteral("not the password"));
        QTRY_VERIFY_WITH_TIMEOUT(status().startsWith(QStringLiteral("Failed: ")), 15000);
        QCOMPARE(status(), QStringLiteral("Failed: The tablet refused the password."));
        QVERIFY(m_ui->button(QStringLiteral("connectButton"))->isEnabled());
        QCOMPARE(m_ui->status(QStringLiteral("connection")), CardStatus::Error);
        QVERIFY(!std::filesystem::exists(config::configFile()));
        QVERIFY(!m_ui->button(QStringLiteral("serviceButton"))->isEnabled());
    }

    void anEmptyPasswordConnectsWithTheUsersKey()
    {
        std::filesystem::create_directories(m_home->path() / ".ssh");
        sim::run("ssh-keygen -q -t ed25519 -N '' -f " + sim::unixPath(m_home->path() / ".ssh/id_ed25519"));
        sim::authorizeKey(m_home->path() / ".ssh/id_ed25519.pub");
        openWindow();
        connectWith(QString());
        waitConnected();
        QVERIFY(!test::storedPassword());
    }

    void aLostLinkResetsEveryCardAndConnectingAgainWorks_data()
    {
        QTest::addColumn<bool>("cut");
        QTest::newRow("sessions killed") << true;
        QTest::newRow("packets vanish") << false;
    }

    void aLostLinkResetsEveryCardAndConnectingAgainWorks()
    {
        QFETCH(bool, cut);
        auto cfg = config::load();
        cfg["keyboard_mac"] = "AA:BB:CC:00:00:01";
        cfg["keyboard_name"] = "Keys";
        cfg["service_installed"] = true;
        config::save(cfg);
        openWindow();
        connectWith(QString::fromStdString(sim::password()));
        waitConnected();
        QCOMPARE(m_ui->text(QStringLiteral("serviceStatus")), QStringLiteral("Enabled"));
        QCOMPARE(m_ui->status(QStringLiteral("service")), CardStatus::Done);
        QCOMPARE(m_ui->status(QStringLiteral("keyboard")), CardStatus::Done);
        // The link drops while the window is idle, once the state probe has
        // answered; every card then shows something to reset.
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->session().isBusy(), 30000);
        for (const char* card : {"service", "keyboard", "native_app"})
            m_ui->card(QString::fromLatin1(card))->setStatus(CardStatus::Done);

        if (cut)
            sim::cutSessions();
        else
            sim::linkDown();
        QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Disconnected"), 15000);
        sim::linkUp();
        QCOMPARE(styles::toneOf(m_ui->label(QStringLiteral("connectionStatus"))), QStringLiteral("error"));
        QCOMPARE(m_ui->status(QStringLiteral("connection")), CardStatus::Error);
        for (const char* card : {"service", "keyboard", "native_app"})
            QCOMPARE(m_ui->status(QString::fromLatin1(card)), CardStatus::Pending);
        for (const char* label : {"serviceStatus", "keyboardStatus", "nativeAppStatus"})
            QCOMPARE(m_ui->text(QString::fromLatin1(label)), QString());
        QVERIFY(m_ui->button(QStringLiteral("connectButton"))->isEnabled());
        for (const char* b : {"serviceButton", "nativeAppButton"})
            QVERIFY(!m_ui->button(QString::fromLatin1(b))->isEnabled());
        QVERIFY(!m_ui->languageBox()->isEnabled());
        QVERIFY(!m_app->session().isMonitoring());

        // Work that was under way ends first (a new login would cut it mid-way).
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->session().isBusy(), 60000);
        m_ui->button(QStringLiteral("connectButton"))->click();
        waitConnected();
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->session().isBusy(), 30000);
        QVERIFY(m_ui->button(QStringLiteral("serviceButton"))->isEnabled());
        QVERIFY(m_ui->languageBox()->isEnabled());
        QVERIFY(m_app->session().isMonitoring());
    }

    void aChangedHostKeyIsOfferedAndTrustedOnRequest()
    {
        const std::string stale =
            sim::host() +
            " ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIOMqqnkVzrm0SdG6UOoqKLsabgH5C9okWi0dh2l9GKJl\n";
        test::writeFile(config::knownHostsFile(), stale);
        openWindow();
        connectWith(QString::fromStdString(sim::password()));
        auto* question = test::WindowDriver::waitForTopLevel<QMessageBox>(QStringLiteral("hostKeyQuestion"));
        QVERIFY(question);
        QCOMPARE(status(),
                 QStringLiteral("Failed: The Move's SSH key has changed since the last connection."));
        QVERIFY(question->text().contains(QStringLiteral("SHA256:")));

        // No: nothing is trusted.
        question->button(QMessageBox::No)->click();
        QTest::qWait(200);
        QCOMPARE(test::readFile(config::knownHostsFile()), stale);

        // Again, and yes: the new key is recorded and the connection made.
        m_ui->button(QStringLiteral("connectButton"))->click();
        question = test::WindowDriver::waitForTopLevel<QMessageBox>(QStringLiteral("hostKeyQuestion"));
        QVERIFY(question);
        question->button(QMessageBox::Yes)->click();
        waitConnected();
        QCOMPARE(test::readFile(config::knownHostsFile()), sim::host() + " " + sim::hostKey() + "\n");
    }

    // A Move that was reset or replaced: its old key is forgotten on request,
    // and the next connection takes the new one without the question.
    void forgettingTheKeyLetsTheNextConnectionTakeTheNewOne()
    {
        const std::string other =
            "10.11.99.1 ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIKeepThisLineForAnotherTablet00000000000000\n";
        const std::string stale =
            sim::host() +
            " ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIOMqqnkVzrm0SdG6UOoqKLsabgH5C9okWi0dh2l9GKJl\n";
        test::writeFile(config::knownHostsFile(), other + stale);
        openWindow();
        QStringList asked;
        questions::setAnswerForTests([&](const QString& name) {
            asked << name;
            return std::optional<bool>(true);
        });
        m_ui->edit(QStringLiteral("addressEdit"))->setText(QString::fromStdString(sim::host()));
        m_ui->button(QStringLiteral("forgetKeyLink"))->click();
        QCOMPARE(asked, QStringList{QStringLiteral("forgetKeyQuestion")});
        QTRY_COMPARE(
            status(),
            QStringLiteral("The SSH key of %1 was forgotten").arg(QString::fromStdString(sim::host())));
        QCOMPARE(test::readFile(config::knownHostsFile()), other);

        connectWith(QString::fromStdString(sim::password()));
        waitConnected();
        QCOMPARE(asked, QStringList{QStringLiteral("forgetKeyQuestion")});
        QCOMPARE(test::readFile(config::knownHostsFile()), other + sim::host() + " " + sim::hostKey() + "\n");
    }

    void closingWhileTheTabletIsBeingWorkedOnAsksFirst()
    {
        openWindow();
        sim::linkDown(); // the connection attempt now takes its full 10 seconds
        connectWith(QString::fromStdString(sim::password()));
        QVERIFY(m_app->session().isBusy());
        QStringList asked;
        questions::setAnswerForTests([&](const QString& name) {
            asked << name;
            return std::optional<bool>(asked.size() > 1);
        });
        QVERIFY(!m_app->close()); // answered no
        QTRY_COMPARE(asked, QStringList{QStringLiteral("quitQuestion")});
        QVERIFY(m_app->isVisible());

        QVERIFY(!m_app->close()); // answered yes
        QTRY_VERIFY(!m_app->isVisible());
        // The window goes away with the connection attempt under way, which
        // ends within its own limit; nothing may crash.
        m_app.reset();
        sim::linkUp();
    }
};

QTEST_MAIN(WindowSimTest)
#include "window_sim_test.moc"
