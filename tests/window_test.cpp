// The window without a tablet, under Qt's offscreen platform: its frame, the
// cards' starting state, and what the cards do before a connection.
#include "app.h"
#include "card.h"
#include "host/config.h"
#include "keyboard_service.h"
#include "passkey_dialog.h"
#include "questions.h"
#include "styles.h"
#include "tablet_session.h"

#include "support/temp_home.h"
#include "support/window_driver.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

using namespace keyferry;
using Status = Card::Status;

Q_DECLARE_METATYPE(keyferry::Card::Status)

class WindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TempHome> home;
    std::unique_ptr<App> app;
    std::unique_ptr<test::WindowDriver> ui;

    void openWindow()
    {
        app = std::make_unique<App>();
        app->show();
        QVERIFY(QTest::qWaitForWindowExposed(app.get()));
        ui = std::make_unique<test::WindowDriver>(*app);
    }

private slots:
    void initTestCase() { styles::configureApplication(*qApp); }

    void init() { home = std::make_unique<test::TempHome>(); }

    void cleanup()
    {
        questions::setAnswerForTests({});
        ui.reset();
        app.reset();
        home.reset();
    }

    void window_size_follows_the_screen_data()
    {
        QTest::addColumn<int>("screenHeight");
        QTest::addColumn<QSize>("size");
        QTest::newRow("600") << 600 << QSize(480, 560);
        QTest::newRow("1080") << 1080 << QSize(480, 960);
        QTest::newRow("1440") << 1440 << QSize(480, 990);
    }

    void window_size_follows_the_screen()
    {
        QFETCH(int, screenHeight);
        QFETCH(QSize, size);
        QCOMPARE(initialWindowSize(screenHeight), size);
    }

    void starts_with_four_pending_cards_and_only_connect_enabled()
    {
        openWindow();
        QCOMPARE(app->windowTitle(), QStringLiteral("KeyFerry"));
        QCOMPARE(app->minimumSize(), QSize(420, 480));
        const QStringList names{QStringLiteral("connection"), QStringLiteral("service"),
                                QStringLiteral("keyboard"), QStringLiteral("native_app")};
        const QStringList titles{QStringLiteral("Device"), QStringLiteral("Bluetooth Service"),
                                 QStringLiteral("Keyboard"), QStringLiteral("Native App (Experimental)")};
        int lastY = -1;
        for (int i = 0; i < names.size(); ++i) {
            auto* title = ui->label(names[i] + QStringLiteral("_title"));
            QCOMPARE(title->text(), titles[i]);
            QVERIFY(title->mapTo(app.get(), QPoint()).y() > lastY); // cards in order, top to bottom
            lastY = title->mapTo(app.get(), QPoint()).y();
            QCOMPARE(ui->dot(names[i])->text(), QStringLiteral("\u25CB"));
            QCOMPARE(ui->dot(names[i])->palette().color(QPalette::WindowText), QColor(styles::FG_DIM));
            QCOMPARE(ui->status(names[i]), Status::Pending);
        }
        QCOMPARE(ui->label(QStringLiteral("logo"))->pixmap().height(), 40);

        QCOMPARE(ui->edit(QStringLiteral("addressEdit"))->text(), QStringLiteral("10.11.99.1"));
        QCOMPARE(ui->edit(QStringLiteral("passwordEdit"))->text(), QString());
        QCOMPARE(ui->edit(QStringLiteral("passwordEdit"))->echoMode(), QLineEdit::Password);
        QVERIFY(ui->button(QStringLiteral("connectButton"))->isEnabled());
        QCOMPARE(ui->button(QStringLiteral("connectButton"))->text(), QStringLiteral("Connect to Device"));
        QCOMPARE(ui->text(QStringLiteral("connectionStatus")), QString());
        QVERIFY(!ui->button(QStringLiteral("serviceButton"))->isEnabled());
        QCOMPARE(ui->button(QStringLiteral("serviceButton"))->text(), QStringLiteral("Enable"));
        QVERIFY(!ui->button(QStringLiteral("scanButton"))->isEnabled());
        QVERIFY(!ui->button(QStringLiteral("nativeAppButton"))->isEnabled());
        QCOMPARE(ui->button(QStringLiteral("nativeAppButton"))->text(), QStringLiteral("Install on Move"));
        QVERIFY(ui->languageBox()->isEnabled());
        QVERIFY(!ui->languageBox()->isEditable());
        QCOMPARE(ui->languageBox()->count(), 25);
        QCOMPARE(ui->languageBox()->currentText(), QStringLiteral("US English"));
        // Without a saved keyboard the keyboard card shows its scan page, without the back link.
        QVERIFY(ui->visible(QStringLiteral("scanPage")));
        QVERIFY(!ui->visible(QStringLiteral("savedKeyboardPage")));
        QVERIFY(!ui->visible(QStringLiteral("backLink")));
        QVERIFY(!ui->visible(QStringLiteral("deviceList")));
        QVERIFY(!ui->visible(QStringLiteral("settingsNotice")));
        QVERIFY(!app->session().isMonitoring());
        QCOMPARE(app->session().state(), TabletSession::State::Disconnected);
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
        openWindow();
        QCOMPARE(ui->edit(QStringLiteral("addressEdit"))->text(), QStringLiteral("192.168.7.2"));
        QVERIFY(ui->visible(QStringLiteral("savedKeyboardPage")));
        QCOMPARE(ui->text(QStringLiteral("keyboardName")), QStringLiteral("Keys-To-Go"));
        QCOMPARE(ui->text(QStringLiteral("keyboardStatus")), QString());
        QCOMPARE(ui->languageBox()->currentText(), QStringLiteral("German"));
        QCOMPARE(ui->text(QStringLiteral("serviceStatus")), QStringLiteral("Connect to verify"));

        // "Change Keyboard" and back.
        ui->button(QStringLiteral("changeKeyboardButton"))->click();
        QVERIFY(ui->visible(QStringLiteral("scanPage")));
        QVERIFY(ui->visible(QStringLiteral("backLink")));
        QTest::mouseClick(ui->label(QStringLiteral("backLink")), Qt::LeftButton);
        QVERIFY(ui->visible(QStringLiteral("savedKeyboardPage")));
    }

    void a_card_status_shows_its_glyph_and_colour_data()
    {
        QTest::addColumn<Status>("status");
        QTest::addColumn<QString>("glyph");
        QTest::addColumn<QString>("colour");
        QTest::newRow("pending") << Status::Pending << QStringLiteral("\u25CB") << styles::FG_DIM;
        QTest::newRow("running") << Status::Running << QStringLiteral("\u25D4") << styles::WARNING;
        QTest::newRow("done") << Status::Done << QStringLiteral("\u25CF") << styles::SUCCESS;
        QTest::newRow("error") << Status::Error << QStringLiteral("\u2717") << styles::ERROR;
    }

    void a_card_status_shows_its_glyph_and_colour()
    {
        QFETCH(Status, status);
        QFETCH(QString, glyph);
        QFETCH(QString, colour);
        openWindow();
        Card* card = ui->card(QStringLiteral("service"));
        card->setStatus(Status::Running);
        card->setStatus(status);
        QCOMPARE(ui->dot(QStringLiteral("service"))->text(), glyph);
        QCOMPARE(ui->dot(QStringLiteral("service"))->palette().color(QPalette::WindowText), QColor(colour));
        QCOMPARE(card->status(), status);
    }

    void an_address_of_spaces_starts_nothing()
    {
        openWindow();
        QSignalSpy states(&app->session(), &TabletSession::stateChanged);
        ui->edit(QStringLiteral("addressEdit"))->setText(QStringLiteral("   "));
        QTest::keyClick(ui->edit(QStringLiteral("passwordEdit")), Qt::Key_Return);
        QCOMPARE(ui->text(QStringLiteral("connectionStatus")), QStringLiteral("Enter IP address"));
        QCOMPARE(styles::toneOf(ui->label(QStringLiteral("connectionStatus"))), QStringLiteral("error"));
        QVERIFY(ui->button(QStringLiteral("connectButton"))->isEnabled());
        QVERIFY(!app->session().isBusy());
        QCOMPARE(states.count(), 0);
    }

    void no_new_login_while_the_tablet_is_being_worked_on()
    {
        openWindow();
        bool done = false;
        QObject receiver;
        app->session().run(
            &receiver, [](SSHClient&) { QThread::msleep(1500); }, [&] { done = true; },
            [&](const QString&) { done = true; });
        QVERIFY(app->session().isBusy());
        QSignalSpy states(&app->session(), &TabletSession::stateChanged);
        ui->edit(QStringLiteral("passwordEdit"))->setText(QStringLiteral("pw"));
        QTest::keyClick(ui->edit(QStringLiteral("passwordEdit")), Qt::Key_Return);
        ui->button(QStringLiteral("connectButton"))->click();
        QCOMPARE(states.count(), 0);
        QCOMPARE(ui->text(QStringLiteral("connectionStatus")),
                 QStringLiteral("Still working on the Move; connect again when it is done."));
        QTRY_VERIFY_WITH_TIMEOUT(done, 5000);
    }

    void return_in_the_address_moves_to_the_password()
    {
        openWindow();
        ui->edit(QStringLiteral("addressEdit"))->setFocus();
        QTest::keyClick(ui->edit(QStringLiteral("addressEdit")), Qt::Key_Return);
        QTRY_VERIFY(ui->edit(QStringLiteral("passwordEdit"))->hasFocus());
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
        QTest::newRow("markup") << QStringLiteral("<b>bold</b>") << QStringLiteral("Failed: <b>bold</b>");
    }

    void a_failed_connection_shows_the_first_line_cut_to_80_characters()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        openWindow();
        emit app->session().connectFailed(message);
        QCOMPARE(ui->text(QStringLiteral("connectionStatus")), shown);
        QCOMPARE(styles::toneOf(ui->label(QStringLiteral("connectionStatus"))), QStringLiteral("error"));
        QVERIFY(ui->button(QStringLiteral("connectButton"))->isEnabled());
        QCOMPARE(ui->status(QStringLiteral("connection")), Status::Error);
        QVERIFY(!std::filesystem::exists(config::CONFIG_FILE()));
    }

    void the_scroll_bar_shows_only_while_the_cards_do_not_fit()
    {
        openWindow();
        auto* bar = app->findChild<QScrollArea*>()->verticalScrollBar();
        app->resize(480, 500);
        QTRY_VERIFY(bar->isVisible());
        bar->setValue(bar->maximum());
        app->resize(480, 2400);
        QTRY_VERIFY(!bar->isVisible());
        QCOMPARE(bar->value(), 0);
        QCOMPARE(bar->maximum(), 0); // so the wheel has nothing to move
    }

    void an_unreadable_settings_file_is_reported_once_for_the_whole_window()
    {
        test::write_file(config::CONFIG_FILE(), "{ not json");
        openWindow();
        const QString notice = ui->text(QStringLiteral("settingsNotice"));
        QVERIFY(ui->visible(QStringLiteral("settingsNotice")));
        QVERIFY(notice.startsWith(QStringLiteral("Your settings file could not be read and was moved to ")));
        QVERIFY(notice.contains(QStringLiteral("config.json.bad-")));
        QCOMPARE(ui->text(QStringLiteral("connectionStatus")), QString());
        QVERIFY(!std::filesystem::exists(config::CONFIG_FILE()));
        app.reset();
        openWindow();
        QVERIFY(!ui->visible(QStringLiteral("settingsNotice")));
    }

    void a_settings_file_that_cannot_be_written_is_reported_for_the_whole_window()
    {
        // A file where the settings folder should be: nothing can be saved.
        std::filesystem::remove_all(config::CONFIG_DIR());
        test::write_file(config::CONFIG_DIR(), "in the way");
        openWindow();
        ui->pickLanguage(QStringLiteral("German"));
        QVERIFY(ui->visible(QStringLiteral("settingsNotice")));
        QVERIFY(ui->text(QStringLiteral("settingsNotice"))
                    .startsWith(QStringLiteral("Settings could not be saved: ")));
        QCOMPARE(ui->text(QStringLiteral("languageStatus")), QStringLiteral("Saved (apply on next connect)"));
    }

    void unpairing_without_a_connection_says_so()
    {
        auto cfg = config::load();
        cfg["keyboard_mac"] = "AA:BB:CC:00:00:01";
        config::save(cfg);
        openWindow();
        ui->button(QStringLiteral("unpairButton"))->click();
        QCOMPARE(ui->text(QStringLiteral("keyboardStatus")), QStringLiteral("Connect to device first."));
        QVERIFY(!app->session().isBusy());
    }

    void a_settings_address_that_is_none_counts_as_no_keyboard()
    {
        auto cfg = config::load();
        cfg["keyboard_mac"] = "AA:BB:CC:00:00:01; reboot";
        cfg["keyboard_name"] = "Odd";
        config::save(cfg);
        openWindow();
        QVERIFY(ui->visible(QStringLiteral("scanPage")));
        QVERIFY(!ui->visible(QStringLiteral("backLink")));
    }

    void outside_text_is_never_read_as_markup()
    {
        openWindow();
        auto* service = app->findChild<KeyboardService*>();
        emit service->scanFinished({{"AA:BB:CC:00:00:01", "<img src=\"x.png\"><b>Keys</b>", true, true}});
        QCOMPARE(ui->deviceList()->item(0)->text(),
                 QStringLiteral("<img src=\"x.png\"><b>Keys</b>  (AA:BB:CC:00:00:01)"));
        emit service->scanFailed(QStringLiteral("<h1>big</h1>"));
        QCOMPARE(ui->text(QStringLiteral("scanStatus")), QStringLiteral("Scan error: <h1>big</h1>"));
        for (QLabel* label : app->findChildren<QLabel*>())
            QVERIFY2(label->textFormat() == Qt::PlainText || label->objectName() == QStringLiteral("logo"),
                     qPrintable(label->objectName() + QStringLiteral(": ") + label->text()));
    }

    void the_passkey_dialog_is_centred_and_shows_the_latest_number()
    {
        openWindow();
        app->move(100, 80);
        auto* service = app->findChild<KeyboardService*>();
        emit service->passkeyShown(QStringLiteral("123456"), -1);
        auto* dialog = app->findChild<PasskeyDialog*>(QStringLiteral("passkeyDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(dialog->passkey(), QStringLiteral("123456"));
        QVERIFY(dialog->isModal());
        const QRect main = app->geometry();
        QCOMPARE(dialog->pos(), QPoint(main.x() + (main.width() - dialog->width()) / 2,
                                       main.y() + (main.height() - dialog->height()) / 2));
        emit service->passkeyShown(QStringLiteral("654321"), -1);
        QCOMPARE(app->findChildren<PasskeyDialog*>().size(), 1);
        QCOMPARE(dialog->passkey(), QStringLiteral("654321"));

        // As the user types, the dialog counts the digits that went in.
        QCOMPARE(dialog->progress(), QString());
        emit service->passkeyShown(QStringLiteral("654321"), 0);
        QCOMPARE(dialog->progress(), QStringLiteral("0 of 6 digits typed"));
        emit service->passkeyShown(QStringLiteral("654321"), 4);
        QCOMPARE(dialog->progress(), QStringLiteral("4 of 6 digits typed"));
        QCOMPARE(dialog->passkey(), QStringLiteral("654321"));

        // Closed by the user, it stays closed while the same number is typed
        // further; a new number opens a new one; a failure closes it.
        dialog->close();
        QTRY_VERIFY(app->findChildren<PasskeyDialog*>().isEmpty());
        emit service->passkeyShown(QStringLiteral("654321"), 5);
        QVERIFY(app->findChildren<PasskeyDialog*>().isEmpty());
        emit service->passkeyShown(QStringLiteral("111111"), -1);
        QVERIFY(app->findChild<PasskeyDialog*>());
        emit service->pairFailed(QStringLiteral("gone"));
        QTRY_VERIFY(app->findChildren<PasskeyDialog*>().isEmpty());
        QCOMPARE(ui->text(QStringLiteral("pairStatus")), QStringLiteral("Pair error: gone"));
        QCOMPARE(ui->status(QStringLiteral("keyboard")), Status::Error);
    }

    void an_error_offers_its_details_for_a_bug_report()
    {
        openWindow();
        QVERIFY(!ui->card(QStringLiteral("connection"))
                     ->findChild<QLabel*>(QStringLiteral("copyDetails"))
                     ->isVisible());
        emit app->session().connectFailed(QStringLiteral("The tablet refused the password.\nAccess denied"));
        auto* link =
            ui->card(QStringLiteral("connection"))->findChild<QLabel*>(QStringLiteral("copyDetails"));
        QVERIFY(link->isVisible());
        QTest::mouseClick(link, Qt::LeftButton);
        const QString report = QGuiApplication::clipboard()->text();
        QVERIFY(
            report.startsWith(QStringLiteral("Error: The tablet refused the password.\nAccess denied\n")));
        QVERIFY(report.contains(QStringLiteral("KeyFerry version: ") + QStringLiteral(KEYFERRY_VERSION)));
        QVERIFY(report.contains(QStringLiteral("Move firmware: ")));
        QVERIFY(report.contains(QStringLiteral("Last lines of the log:")));
        // Gone once the card is no longer in error.
        ui->card(QStringLiteral("connection"))->setStatus(Status::Done);
        QVERIFY(!link->isVisible());
    }

    void closing_without_running_work_needs_no_question()
    {
        openWindow();
        QVERIFY(app->close());
        QVERIFY(!app->findChild<QMessageBox*>());
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
