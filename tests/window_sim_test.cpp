// The window against the simulated Move: connecting, the link monitor, the
// lost link and the changed host key, as a user meets them.
#include "app.h"
#include "config.h"
#include "credential_store.h"
#include "main_screen.h"
#include "styles.h"

#include "support/sim.h"
#include "support/temp_home.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace keyferry;
namespace sim = keyferry::test::sim;

class WindowSimTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TempHome> home;
    std::unique_ptr<App> app;
    MainScreen* screen = nullptr;

    void open_window()
    {
        app = std::make_unique<App>();
        app->show();
        QVERIFY(QTest::qWaitForWindowExposed(app.get()));
        screen = &app->main_screen();
    }

    void connect_with(const QString& password)
    {
        screen->ip_var->setText(QStringLiteral("  ") + QString::fromStdString(sim::host()) +
                                QStringLiteral(" "));
        screen->pw_var->setText(password);
        screen->connect_btn->click();
    }

    QString status() const { return screen->conn_status_var->text(); }

    template <class T> T* wait_for_child(const QString& name)
    {
        QElapsedTimer timer;
        timer.start();
        T* found = nullptr;
        while (!(found = app->findChild<T*>(name)) && timer.elapsed() < 15000)
            QTest::qWait(20);
        return found;
    }

private slots:
    void initTestCase()
    {
        if (!sim::available())
            QSKIP("no simulated Move (run through ctest)");
        styles::configure_root(*qApp);
    }

    void init()
    {
        home = std::make_unique<test::TempHome>();
        credential_store::erase_password();
        sim::link_up();
    }

    void cleanup()
    {
        app.reset();
        credential_store::erase_password();
        home.reset();
    }

    void connecting_remembers_the_address_and_password_and_starts_the_monitor()
    {
        open_window();
        connect_with(QStringLiteral(" ") + QString::fromStdString(sim::password()) + QStringLiteral(" "));
        QCOMPARE(status(), QStringLiteral("Connecting..."));
        QCOMPARE(styles::style_of(screen->conn_status_var), QStringLiteral("Warning.TLabel"));
        QVERIFY(!screen->connect_btn->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Connected"), 15000);
        QCOMPARE(styles::style_of(screen->conn_status_var), QStringLiteral("Success.TLabel"));
        QCOMPARE(screen->section_status(QStringLiteral("connection")), STATUS_DONE);
        QVERIFY(!screen->connect_btn->isEnabled());
        for (auto* b : {screen->install_btn, screen->scan_btn, screen->native_btn})
            QVERIFY(b->isEnabled());
        QVERIFY(screen->monitor_active());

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

    void a_wrong_password_fails_and_changes_no_setting()
    {
        open_window();
        connect_with(QStringLiteral("not the password"));
        QTRY_VERIFY_WITH_TIMEOUT(status().startsWith(QStringLiteral("Failed: ")), 15000);
        QCOMPARE(status(), QStringLiteral("Failed: The tablet refused the password."));
        QVERIFY(screen->connect_btn->isEnabled());
        QCOMPARE(screen->section_status(QStringLiteral("connection")), STATUS_ERROR);
        QVERIFY(!std::filesystem::exists(config::CONFIG_FILE()));
        QVERIFY(!screen->install_btn->isEnabled());
    }

    void an_empty_password_connects_with_the_users_key()
    {
        std::filesystem::create_directories(home->path() / ".ssh");
        sim::run("ssh-keygen -q -t ed25519 -N '' -f " + (home->path() / ".ssh/id_ed25519").string());
        sim::authorize_key(home->path() / ".ssh/id_ed25519.pub");
        open_window();
        connect_with(QString());
        QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Connected"), 15000);
        QCOMPARE(config::get_password(config::load()), std::string());
    }

    void a_lost_link_shows_disconnected_and_connecting_again_works()
    {
        open_window();
        connect_with(QString::fromStdString(sim::password()));
        QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Connected"), 15000);
        screen->_set_section_status(QStringLiteral("service"), STATUS_DONE);
        screen->svc_status_var->setText(QStringLiteral("Enabled"));

        sim::cut_sessions();
        QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Disconnected"), 15000);
        QCOMPARE(screen->section_status(QStringLiteral("connection")), STATUS_ERROR);
        QCOMPARE(screen->section_status(QStringLiteral("service")), STATUS_PENDING);
        QCOMPARE(screen->svc_status_var->text(), QString());
        QVERIFY(screen->connect_btn->isEnabled());
        for (auto* b : {screen->install_btn, screen->scan_btn, screen->native_btn})
            QVERIFY(!b->isEnabled());
        QVERIFY(!screen->monitor_active());

        screen->connect_btn->click();
        QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Connected"), 15000);
        QVERIFY(screen->install_btn->isEnabled());
        QVERIFY(screen->monitor_active());
    }

    void a_link_that_stops_answering_also_ends_in_disconnected()
    {
        open_window();
        connect_with(QString::fromStdString(sim::password()));
        QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Connected"), 15000);
        sim::link_down();
        QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Disconnected"), 15000);
        sim::link_up();
    }

    void a_changed_host_key_is_offered_and_trusted_on_request()
    {
        const std::string stale =
            sim::host() +
            " ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIOMqqnkVzrm0SdG6UOoqKLsabgH5C9okWi0dh2l9GKJl\n";
        test::write_file(SSHClient::default_known_hosts_file(), stale);
        open_window();
        connect_with(QString::fromStdString(sim::password()));
        auto* question = wait_for_child<QMessageBox>(QStringLiteral("host_key_question"));
        QVERIFY(question);
        QCOMPARE(status(),
                 QStringLiteral("Failed: The Move's SSH key has changed since the last connection."));
        QVERIFY(question->text().contains(QStringLiteral("SHA256:")));

        // No: nothing is trusted.
        question->button(QMessageBox::No)->click();
        QTest::qWait(200);
        QCOMPARE(test::read_file(SSHClient::default_known_hosts_file()), stale);

        // Again, and yes: the new key is recorded and the connection made.
        screen->connect_btn->click();
        question = wait_for_child<QMessageBox>(QStringLiteral("host_key_question"));
        QVERIFY(question);
        question->button(QMessageBox::Yes)->click();
        QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Connected"), 15000);
        QCOMPARE(test::read_file(SSHClient::default_known_hosts_file()),
                 sim::host() + " " + sim::host_key() + "\n");
    }

    void closing_while_the_tablet_is_being_worked_on_asks_first()
    {
        open_window();
        sim::link_down(); // the connection attempt now takes its full 10 seconds
        connect_with(QString::fromStdString(sim::password()));
        QVERIFY(screen->busy());
        QVERIFY(!app->close());
        auto* question = wait_for_child<QMessageBox>(QStringLiteral("quit_question"));
        QVERIFY(question);
        question->button(QMessageBox::No)->click();
        QTRY_VERIFY(!app->findChild<QMessageBox*>(QStringLiteral("quit_question")));
        QVERIFY(app->isVisible());

        QVERIFY(!app->close());
        question = wait_for_child<QMessageBox>(QStringLiteral("quit_question"));
        QVERIFY(question);
        question->button(QMessageBox::Yes)->click();
        QTRY_VERIFY(!app->isVisible());
        // The window goes away with the worker still running; nothing may crash.
        app.reset();
        sim::link_up();
        QTest::qWait(200);
    }
};

QTEST_MAIN(WindowSimTest)
#include "window_sim_test.moc"
