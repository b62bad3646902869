// The window against the simulated Move: connecting, the link monitor, the
// lost link and the changed host key, as a user meets them.
#include "app.h"
#include "card.h"
#include "host/config.h"
#include "host/credential_store.h"
#include "questions.h"
#include "styles.h"
#include "tablet_session.h"

#include "support/sim.h"
#include "support/temp_home.h"
#include "support/window_on_move.h"

#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QtTest>

using namespace keyferry;
using Status = Card::Status;
namespace sim = keyferry::test::sim;

class WindowSimTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TempHome> home;
    std::unique_ptr<App> app;
    std::unique_ptr<test::WindowDriver> ui;

    void openWindow() { test::openWindow(app, ui); }

    void connectWith(const QString& password)
    {
        ui->connectWith(QStringLiteral("  ") + QString::fromStdString(sim::host()) + QStringLiteral(" "),
                        password);
    }

    QString status() const { return ui->text(QStringLiteral("connectionStatus")); }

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
        home = std::make_unique<test::TempHome>();
        credential_store::erase_password();
        sim::link_up();
    }

    void cleanup()
    {
        questions::setAnswerForTests({});
        ui.reset();
        app.reset();
        credential_store::erase_password();
        home.reset();
    }

    void connecting_remembers_the_address_and_password_and_starts_the_monitor()
    {
        openWindow();
        connectWith(QStringLiteral(" ") + QString::fromStdString(sim::password()) + QStringLiteral(" "));
        QCOMPARE(status(), QStringLiteral("Connecting..."));
        QCOMPARE(styles::toneOf(ui->label(QStringLiteral("connectionStatus"))), QStringLiteral("warning"));
        QVERIFY(!ui->button(QStringLiteral("connectButton"))->isEnabled());
        waitConnected();
        QCOMPARE(styles::toneOf(ui->label(QStringLiteral("connectionStatus"))), QStringLiteral("success"));
        QCOMPARE(ui->status(QStringLiteral("connection")), Status::Done);
        QVERIFY(!ui->button(QStringLiteral("connectButton"))->isEnabled());
        for (const char* b : {"serviceButton", "scanButton", "nativeAppButton"})
            QVERIFY(ui->button(QString::fromLatin1(b))->isEnabled());
        QVERIFY(app->session().isMonitoring());

        const auto saved = config::load();
        QCOMPARE(config::text_value(saved, "ip"), sim::host());
        QCOMPARE(config::text_value(saved, "password_b64"), std::string());
        QCOMPARE(credential_store::read_password(), std::optional<std::string>(sim::password()));

        // The monitor checks the link every three seconds.
        sim::clear_commands();
        const auto checks = [] {
            const auto cmds = sim::commands();
            return std::count(cmds.begin(), cmds.end(), "true");
        };
        QTRY_VERIFY_WITH_TIMEOUT(checks() >= 2, 10000);
    }

    void return_in_the_password_field_never_reconnects_a_connected_window()
    {
        openWindow();
        connectWith(QString::fromStdString(sim::password()));
        waitConnected();
        QSignalSpy states(&app->session(), &TabletSession::stateChanged);
        QTest::keyClick(ui->edit(QStringLiteral("passwordEdit")), Qt::Key_Return);
        QTest::qWait(300);
        QCOMPARE(states.count(), 0);
        QCOMPARE(app->session().state(), TabletSession::State::Connected);
    }

    void a_wrong_password_fails_and_changes_no_setting()
    {
        openWindow();
        connectWith(QStringLiteral("not the password"));
        QTRY_VERIFY_WITH_TIMEOUT(status().startsWith(QStringLiteral("Failed: ")), 15000);
        QCOMPARE(status(), QStringLiteral("Failed: The tablet refused the password."));
        QVERIFY(ui->button(QStringLiteral("connectButton"))->isEnabled());
        QCOMPARE(ui->status(QStringLiteral("connection")), Status::Error);
        QVERIFY(!std::filesystem::exists(config::CONFIG_FILE()));
        QVERIFY(!ui->button(QStringLiteral("serviceButton"))->isEnabled());
    }

    void an_empty_password_connects_with_the_users_key()
    {
        std::filesystem::create_directories(home->path() / ".ssh");
        sim::run("ssh-keygen -q -t ed25519 -N '' -f " + (home->path() / ".ssh/id_ed25519").string());
        sim::authorize_key(home->path() / ".ssh/id_ed25519.pub");
        openWindow();
        connectWith(QString());
        waitConnected();
        QCOMPARE(config::get_password(config::load()), std::string());
    }

    void a_lost_link_resets_every_card_and_connecting_again_works_data()
    {
        QTest::addColumn<bool>("cut");
        QTest::newRow("sessions killed") << true;
        QTest::newRow("packets vanish") << false;
    }

    void a_lost_link_resets_every_card_and_connecting_again_works()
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
        QCOMPARE(ui->text(QStringLiteral("serviceStatus")), QStringLiteral("Enabled"));
        QCOMPARE(ui->status(QStringLiteral("service")), Status::Done);
        QCOMPARE(ui->status(QStringLiteral("keyboard")), Status::Done);
        // The link drops while the window is idle, once the state probe has
        // answered; every card then shows something to reset.
        QTRY_VERIFY_WITH_TIMEOUT(!app->session().isBusy(), 30000);
        for (const char* card : {"service", "keyboard", "native_app"})
            ui->card(QString::fromLatin1(card))->setStatus(Status::Done);

        if (cut)
            sim::cut_sessions();
        else
            sim::link_down();
        QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Disconnected"), 15000);
        sim::link_up();
        QCOMPARE(styles::toneOf(ui->label(QStringLiteral("connectionStatus"))), QStringLiteral("error"));
        QCOMPARE(ui->status(QStringLiteral("connection")), Status::Error);
        for (const char* card : {"service", "keyboard", "native_app"})
            QCOMPARE(ui->status(QString::fromLatin1(card)), Status::Pending);
        for (const char* label : {"serviceStatus", "keyboardStatus", "nativeAppStatus"})
            QCOMPARE(ui->text(QString::fromLatin1(label)), QString());
        QVERIFY(ui->button(QStringLiteral("connectButton"))->isEnabled());
        for (const char* b : {"serviceButton", "scanButton", "nativeAppButton"})
            QVERIFY(!ui->button(QString::fromLatin1(b))->isEnabled());
        QVERIFY(!ui->languageBox()->isEnabled());
        QVERIFY(!app->session().isMonitoring());

        // Work that was under way ends first (a new login would cut it mid-way).
        QTRY_VERIFY_WITH_TIMEOUT(!app->session().isBusy(), 60000);
        ui->button(QStringLiteral("connectButton"))->click();
        waitConnected();
        QVERIFY(ui->button(QStringLiteral("serviceButton"))->isEnabled());
        QVERIFY(ui->languageBox()->isEnabled());
        QVERIFY(app->session().isMonitoring());
    }

    void a_changed_host_key_is_offered_and_trusted_on_request()
    {
        const std::string stale =
            sim::host() +
            " ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIOMqqnkVzrm0SdG6UOoqKLsabgH5C9okWi0dh2l9GKJl\n";
        test::write_file(config::KNOWN_HOSTS_FILE(), stale);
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
        QCOMPARE(test::read_file(config::KNOWN_HOSTS_FILE()), stale);

        // Again, and yes: the new key is recorded and the connection made.
        ui->button(QStringLiteral("connectButton"))->click();
        question = test::WindowDriver::waitForTopLevel<QMessageBox>(QStringLiteral("hostKeyQuestion"));
        QVERIFY(question);
        question->button(QMessageBox::Yes)->click();
        waitConnected();
        QCOMPARE(test::read_file(config::KNOWN_HOSTS_FILE()), sim::host() + " " + sim::host_key() + "\n");
    }

    void closing_while_the_tablet_is_being_worked_on_asks_first()
    {
        openWindow();
        sim::link_down(); // the connection attempt now takes its full 10 seconds
        connectWith(QString::fromStdString(sim::password()));
        QVERIFY(app->session().isBusy());
        QStringList asked;
        questions::setAnswerForTests([&](const QString& name) {
            asked << name;
            return std::optional<bool>(asked.size() > 1);
        });
        QVERIFY(!app->close()); // answered no
        QTRY_COMPARE(asked, QStringList{QStringLiteral("quitQuestion")});
        QVERIFY(app->isVisible());

        QVERIFY(!app->close()); // answered yes
        QTRY_VERIFY(!app->isVisible());
        // The window goes away with the connection attempt under way, which
        // ends within its own limit; nothing may crash.
        app.reset();
        sim::link_up();
    }
};

QTEST_MAIN(WindowSimTest)
#include "window_sim_test.moc"
