// The window without a tablet: its frame, the cards' starting state, and the
// Device card's states, under Qt's offscreen platform.
#include "app.h"
#include "config.h"
#include "main_screen.h"
#include "passkey_dialog.h"
#include "styles.h"

#include "support/temp_home.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace keyferry;

class WindowTest : public QObject {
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

private slots:
    void initTestCase() { styles::configure_root(*qApp); }

    void init() { home = std::make_unique<test::TempHome>(); }

    void cleanup()
    {
        app.reset();
        home.reset();
    }

    void window_size_follows_the_screen_data()
    {
        QTest::addColumn<int>("screen_height");
        QTest::addColumn<QSize>("size");
        QTest::newRow("600") << 600 << QSize(480, 560);
        QTest::newRow("1080") << 1080 << QSize(480, 960);
        QTest::newRow("1440") << 1440 << QSize(480, 990);
    }

    void window_size_follows_the_screen()
    {
        QFETCH(int, screen_height);
        QFETCH(QSize, size);
        QCOMPARE(initial_window_size(screen_height), size);
    }

    void starts_with_four_pending_cards_and_only_connect_enabled()
    {
        open_window();
        QCOMPARE(app->windowTitle(), QStringLiteral("KeyFerry"));
        QCOMPARE(app->minimumSize(), QSize(420, 480));
        const QStringList names{QStringLiteral("connection"), QStringLiteral("service"),
                                QStringLiteral("keyboard"), QStringLiteral("native_app")};
        const QStringList titles{QStringLiteral("Device"), QStringLiteral("Bluetooth Service"),
                                 QStringLiteral("Keyboard"), QStringLiteral("Native App (Experimental)")};
        int last_y = -1;
        for (int i = 0; i < names.size(); ++i) {
            auto* title = screen->findChild<QLabel*>(names[i] + QStringLiteral("_title"));
            QVERIFY(title);
            QCOMPARE(title->text(), titles[i]);
            QVERIFY(title->mapTo(screen, QPoint()).y() > last_y); // cards in order, top to bottom
            last_y = title->mapTo(screen, QPoint()).y();
            auto* dot = screen->findChild<QLabel*>(names[i] + QStringLiteral("_dot"));
            QCOMPARE(dot->text(), QStringLiteral("\u25CB"));
            QCOMPARE(dot->palette().color(QPalette::WindowText), QColor(styles::FG_DIM));
            QCOMPARE(screen->section_status(names[i]), STATUS_PENDING);
        }
        QVERIFY(screen->findChild<QLabel*>(QStringLiteral("logo")));
        QCOMPARE(screen->findChild<QLabel*>(QStringLiteral("logo"))->pixmap().height(), 40);

        QCOMPARE(screen->ip_var->text(), QStringLiteral("10.11.99.1"));
        QCOMPARE(screen->pw_var->text(), QString());
        QCOMPARE(screen->pw_var->echoMode(), QLineEdit::Password);
        QVERIFY(screen->connect_btn->isEnabled());
        QCOMPARE(screen->connect_btn->text(), QStringLiteral("Connect to Device"));
        QCOMPARE(screen->conn_status_var->text(), QString());
        QVERIFY(!screen->install_btn->isEnabled());
        QCOMPARE(screen->install_btn->text(), QStringLiteral("Enable"));
        QVERIFY(!screen->scan_btn->isEnabled());
        QVERIFY(!screen->native_btn->isEnabled());
        QCOMPARE(screen->native_btn->text(), QStringLiteral("Install on Move"));
        QVERIFY(screen->layout_combo->isEnabled());
        QVERIFY(!screen->layout_combo->isEditable());
        QCOMPARE(screen->layout_combo->count(), 25);
        QCOMPARE(screen->layout_combo->currentText(), QStringLiteral("US English"));
        // Without a saved keyboard the keyboard card shows its scan view, without the back link.
        QVERIFY(screen->kb_scan_frame->isVisible());
        QVERIFY(!screen->kb_saved_frame->isVisible());
        QVERIFY(!screen->cancel_scan_link->isVisible());
        QVERIFY(!screen->device_listbox->isVisible());
        QVERIFY(!screen->monitor_active());
    }

    void starts_from_the_saved_settings()
    {
        auto cfg = config::load();
        cfg["ip"] = "192.168.7.2";
        cfg["keyboard_mac"] = "AA:BB:CC:DD:EE:FF";
        cfg["keyboard_name"] = "Keys-To-Go";
        cfg["keyboard_layout"] = "German";
        cfg["service_installed"] = true;
        config::save(cfg);
        open_window();
        QCOMPARE(screen->ip_var->text(), QStringLiteral("192.168.7.2"));
        QVERIFY(screen->kb_saved_frame->isVisible());
        QCOMPARE(screen->kb_name_var->text(), QStringLiteral("Keys-To-Go"));
        QCOMPARE(screen->kb_status_var->text(), QString());
        QCOMPARE(screen->layout_combo->currentText(), QStringLiteral("German"));
        QCOMPARE(screen->svc_status_var->text(), QStringLiteral("Connect to verify"));

        // "Change Keyboard" and back.
        screen->findChild<QPushButton*>(QStringLiteral("forget_btn"))->click();
        QVERIFY(screen->kb_scan_frame->isVisible());
        QVERIFY(screen->cancel_scan_link->isVisible());
        QTest::mouseClick(screen->cancel_scan_link, Qt::LeftButton);
        QVERIFY(screen->kb_saved_frame->isVisible());
    }

    void section_status_shows_its_glyph_and_colour_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("glyph");
        QTest::addColumn<QString>("colour");
        QTest::newRow("pending") << STATUS_PENDING << QStringLiteral("\u25CB") << styles::FG_DIM;
        QTest::newRow("running") << STATUS_RUNNING << QStringLiteral("\u25D4") << styles::WARNING;
        QTest::newRow("done") << STATUS_DONE << QStringLiteral("\u25CF") << styles::SUCCESS;
        QTest::newRow("error") << STATUS_ERROR << QStringLiteral("\u2717") << styles::ERROR;
    }

    void section_status_shows_its_glyph_and_colour()
    {
        QFETCH(QString, status);
        QFETCH(QString, glyph);
        QFETCH(QString, colour);
        open_window();
        screen->_set_section_status(QStringLiteral("service"), status);
        auto* dot = screen->findChild<QLabel*>(QStringLiteral("service_dot"));
        QCOMPARE(dot->text(), glyph);
        QCOMPARE(dot->palette().color(QPalette::WindowText), QColor(colour));
        QCOMPARE(screen->section_status(QStringLiteral("service")), status);
    }

    void an_address_of_spaces_starts_nothing()
    {
        open_window();
        screen->ip_var->setText(QStringLiteral("   "));
        QTest::keyClick(screen->pw_var, Qt::Key_Return);
        QCOMPARE(screen->conn_status_var->text(), QStringLiteral("Enter IP address"));
        QCOMPARE(styles::style_of(screen->conn_status_var), QStringLiteral("Error.TLabel"));
        QVERIFY(screen->connect_btn->isEnabled());
        QVERIFY(!screen->busy());
    }

    void return_in_the_address_moves_to_the_password()
    {
        open_window();
        screen->ip_var->setFocus();
        QTest::keyClick(screen->ip_var, Qt::Key_Return);
        QTRY_VERIFY(screen->pw_var->hasFocus());
    }

    void a_failed_connection_shows_the_first_line_cut_to_80_characters_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("short") << QStringLiteral("Connection refused")
                               << QStringLiteral("Failed: Connection refused");
        QTest::newRow("lines") << QStringLiteral("First line\nsecond line")
                               << QStringLiteral("Failed: First line");
        QTest::newRow("long") << QString(90, QLatin1Char('x')) + QStringLiteral("\nmore")
                              << QStringLiteral("Failed: ") + QString(80, QLatin1Char('x'));
    }

    void a_failed_connection_shows_the_first_line_cut_to_80_characters()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        open_window();
        screen->connect_btn->setEnabled(false);
        screen->_on_connect_error(message);
        QCOMPARE(screen->conn_status_var->text(), shown);
        QCOMPARE(styles::style_of(screen->conn_status_var), QStringLiteral("Error.TLabel"));
        QVERIFY(screen->connect_btn->isEnabled());
        QCOMPARE(screen->section_status(QStringLiteral("connection")), STATUS_ERROR);
        QVERIFY(!std::filesystem::exists(config::CONFIG_FILE()));
    }

    void the_disconnected_state_resets_the_other_cards_data()
    {
        QTest::addColumn<QString>("section");
        QTest::newRow("service") << QStringLiteral("service");
        QTest::newRow("keyboard") << QStringLiteral("keyboard");
        QTest::newRow("native_app") << QStringLiteral("native_app");
    }

    void the_disconnected_state_resets_the_other_cards()
    {
        QFETCH(QString, section);
        open_window();
        for (auto* b : {screen->install_btn, screen->scan_btn, screen->native_btn})
            b->setEnabled(true);
        screen->connect_btn->setEnabled(false);
        screen->_set_section_status(section, STATUS_DONE);
        for (auto* l : {screen->svc_status_var, screen->kb_status_var, screen->native_status_var})
            l->setText(QStringLiteral("something"));

        screen->_on_disconnected();
        QCOMPARE(screen->section_status(section), STATUS_PENDING);
        QCOMPARE(screen->section_status(QStringLiteral("connection")), STATUS_ERROR);
        QCOMPARE(screen->conn_status_var->text(), QStringLiteral("Disconnected"));
        QCOMPARE(styles::style_of(screen->conn_status_var), QStringLiteral("Error.TLabel"));
        QVERIFY(screen->connect_btn->isEnabled());
        for (auto* b : {screen->install_btn, screen->scan_btn, screen->native_btn})
            QVERIFY(!b->isEnabled());
        QVERIFY(!screen->layout_combo->isEnabled());
        for (auto* l : {screen->svc_status_var, screen->kb_status_var, screen->native_status_var})
            QCOMPARE(l->text(), QString());
        QVERIFY(!screen->monitor_active());
    }

    void the_scroll_bar_shows_only_while_the_cards_do_not_fit()
    {
        open_window();
        auto* bar = screen->findChild<QScrollArea*>()->verticalScrollBar();
        app->resize(480, 500);
        QTRY_VERIFY(bar->isVisible());
        bar->setValue(bar->maximum());
        app->resize(480, 2400);
        QTRY_VERIFY(!bar->isVisible());
        QCOMPARE(bar->value(), 0);
        QCOMPARE(bar->maximum(), 0); // so the wheel has nothing to move
    }

    void an_unreadable_settings_file_is_reported_once()
    {
        test::write_file(config::CONFIG_FILE(), "{ not json");
        open_window();
        QVERIFY(screen->conn_status_var->text().startsWith(
            QStringLiteral("Your settings file could not be read and was moved to ")));
        QVERIFY(screen->conn_status_var->text().contains(QStringLiteral("config.json.bad-")));
        QVERIFY(!std::filesystem::exists(config::CONFIG_FILE()));
        app.reset();
        open_window();
        QCOMPARE(screen->conn_status_var->text(), QString());
    }

    void keyboard_actions_without_a_connection_say_so()
    {
        open_window();
        screen->_run_scan();
        QCOMPARE(screen->scan_status_var->text(), QStringLiteral("Connect to device first."));
        screen->_run_pair();
        QCOMPARE(screen->pair_status_var->text(), QStringLiteral("Select a device first."));
        screen->device_list = {{"AA:BB:CC:00:00:01", "Keys"}};
        screen->device_listbox->addItem(QStringLiteral("Keys  (AA:BB:CC:00:00:01)"));
        screen->device_listbox->setCurrentRow(0);
        screen->_run_pair();
        QCOMPARE(screen->pair_status_var->text(), QStringLiteral("Connect to device first."));
        QCOMPARE(screen->section_status(QStringLiteral("keyboard")), STATUS_PENDING);

        // Unpairing with no saved keyboard does nothing and says nothing; with one, it needs the tablet.
        screen->_run_unpair();
        QCOMPARE(screen->kb_status_var->text(), QString());
        app->cfg()["keyboard_mac"] = "AA:BB:CC:00:00:01";
        screen->_run_unpair();
        QCOMPARE(screen->kb_status_var->text(), QStringLiteral("Connect to device first."));
        QVERIFY(!screen->busy());
    }

    void a_settings_address_that_is_none_counts_as_no_keyboard()
    {
        auto cfg = config::load();
        cfg["keyboard_mac"] = "AA:BB:CC:00:00:01; reboot";
        cfg["keyboard_name"] = "Odd";
        config::save(cfg);
        open_window();
        QVERIFY(screen->kb_scan_frame->isVisible());
        QVERIFY(!screen->cancel_scan_link->isVisible());
        screen->_run_unpair();
        QCOMPARE(screen->kb_status_var->text(), QString());
    }

    void the_passkey_dialog_is_centred_and_shows_the_latest_number()
    {
        open_window();
        app->move(100, 80);
        screen->_show_passkey_dialog(QStringLiteral("123456"));
        auto* dialog = screen->passkey_dialog();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(dialog->passkey_label->text(), QStringLiteral("123456"));
        const QRect main = app->geometry();
        QCOMPARE(dialog->pos(),
                 QPoint(main.x() + (main.width() - 360) / 2, main.y() + (main.height() - 200) / 2));
        screen->_show_passkey_dialog(QStringLiteral("654321"));
        QCOMPARE(screen->passkey_dialog(), dialog);
        QCOMPARE(dialog->passkey_label->text(), QStringLiteral("654321"));

        // Closed by the user, a later number opens a new one.
        dialog->close();
        QTRY_VERIFY(!screen->passkey_dialog());
        screen->_show_passkey_dialog(QStringLiteral("111111"));
        QVERIFY(screen->passkey_dialog());
        screen->_pair_error(QStringLiteral("gone"));
        QTRY_VERIFY(!screen->passkey_dialog());
        QCOMPARE(screen->pair_status_var->text(), QStringLiteral("Pair error: gone"));
    }

    void closing_without_running_work_needs_no_question()
    {
        open_window();
        QVERIFY(app->close());
        QVERIFY(!app->findChild<QMessageBox*>());
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
