// The keyboard card and its language row against the simulated Move, driven
// as a user would: scan, pick, pair (with the passkey dialog), unpair, and
// switch the language.
#include "app.h"
#include "host/config.h"
#include "language/layout_patcher.h"
#include "language_row.h"
#include "passkey_dialog.h"
#include "service/service_installer.h"
#include "styles.h"

#include "support/fake_libepaper.h"
#include "support/sim.h"
#include "support/temp_home.h"
#include "support/window_on_move.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace keyferry;
using Status = Card::Status;
namespace sim = keyferry::test::sim;
using test::read_file;
using test::write_file;

namespace {

const std::string A = "AA:BB:CC:00:00:01";
const std::string B = "AA:BB:CC:00:00:02";
const std::string C = "AA:BB:CC:00:00:03";

void bt_state(const std::string& name, const std::string& content)
{
    write_file(sim::path("/sim/state/bluetoothctl/" + name), content);
}

std::string bt_state_of(const std::string& name)
{
    const auto p = sim::path("/sim/state/bluetoothctl/" + name);
    return std::filesystem::exists(p) ? read_file(p) : std::string();
}

} // namespace

class KeyboardCardTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TempHome> home;
    std::unique_ptr<App> app;
    std::unique_ptr<test::WindowDriver> ui;

    void save_keyboard_in_settings(const std::string& mac, const std::string& name)
    {
        auto cfg = config::load();
        cfg["keyboard_mac"] = mac;
        cfg["keyboard_name"] = name;
        config::save(cfg);
    }

    void open_and_connect()
    {
        test::openWindow(app, ui);
        ui->connectWith(QString::fromStdString(sim::host()), QString::fromStdString(sim::password()));
        QTRY_COMPARE_WITH_TIMEOUT(ui->text(QStringLiteral("connectionStatus")), QStringLiteral("Connected"),
                                  15000);
        QTRY_VERIFY_WITH_TIMEOUT(!app->session().isBusy(), 30000); // the state probe
        sim::clear_commands();
    }

    void scan()
    {
        ui->button(QStringLiteral("scanButton"))->click();
        QCOMPARE(ui->text(QStringLiteral("scanStatus")), QStringLiteral("Scanning for 15 seconds..."));
        QVERIFY(!ui->button(QStringLiteral("scanButton"))->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(ui->button(QStringLiteral("scanButton"))->isEnabled(), 20000);
    }

    void pick(int row) { ui->deviceList()->setCurrentRow(row); }

    void pick_language(const QString& name) { ui->pickLanguage(name); }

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
        sim::reset_bluetooth();
        bt_state("in-range", A + " Keys-To-Go\n" + B + " MX Keys Mini\n" + C + " K380\n");
        for (const auto& keyboard : {A, B, C})
            bt_state("icon/" + keyboard, "input-keyboard");
        bt_state("scan-seconds", "1");
        std::filesystem::remove(sim::path(KEYBOARD_MAC_PATH));
    }

    void cleanup()
    {
        ui.reset();
        app.reset();
        home.reset();
    }

    void scanning_picking_the_third_and_pairing_with_a_passkey()
    {
        open_and_connect();
        QVERIFY(ui->visible(QStringLiteral("scanPage")));
        scan();
        QCOMPARE(ui->text(QStringLiteral("scanStatus")), QStringLiteral("Found 3 device(s). Select yours:"));
        QVERIFY(ui->visible(QStringLiteral("deviceList")));
        QVERIFY(ui->visible(QStringLiteral("pairRow")));
        QCOMPARE(ui->deviceList()->count(), 3);
        QCOMPARE(ui->deviceList()->item(2)->text(), QStringLiteral("K380  (AA:BB:CC:00:00:03)"));

        // Pairing without a choice asks for one.
        ui->button(QStringLiteral("pairButton"))->click();
        QCOMPARE(ui->text(QStringLiteral("pairStatus")), QStringLiteral("Select a device first."));

        bt_state("pairing/" + C, "display-passkey 246810");
        pick(2);
        ui->button(QStringLiteral("pairButton"))->click();
        QCOMPARE(ui->text(QStringLiteral("pairStatus")), QStringLiteral("Pairing with K380..."));
        QCOMPARE(ui->status(QStringLiteral("keyboard")), Status::Running);
        QVERIFY(!ui->button(QStringLiteral("pairButton"))->isEnabled());

        auto* dialog =
            test::WindowDriver::waitForTopLevel<PasskeyDialog>(QStringLiteral("passkeyDialog"), 20000);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Bluetooth Passkey"));
        QCOMPARE(dialog->passkey(), QStringLiteral("246810"));
        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("passkeyLabel"))->text(),
                 QStringLiteral("246810"));
        QVERIFY(dialog->isModal());
        // bluetoothctl prints the passkey again after each key the user presses.
        QStringList progress;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                if (auto* shown = app->findChild<PasskeyDialog*>();
                    shown && !progress.contains(shown->progress()))
                    progress << shown->progress();
                return progress.contains(QStringLiteral("All digits typed: now press Enter"));
            }(),
            20000);
        QVERIFY(progress.contains(QStringLiteral("3 of 6 digits typed")));

        QTRY_COMPARE_WITH_TIMEOUT(ui->text(QStringLiteral("keyboardStatus")), QStringLiteral("Connected"),
                                  20000);
        QVERIFY(ui->visible(QStringLiteral("savedKeyboardPage")));
        QCOMPARE(ui->text(QStringLiteral("keyboardName")), QStringLiteral("K380"));
        QCOMPARE(ui->status(QStringLiteral("keyboard")), Status::Done);
        QTRY_VERIFY(app->findChildren<PasskeyDialog*>().isEmpty());
        const auto saved = config::load();
        QCOMPARE(config::text_value(saved, "keyboard_mac"), C);
        QCOMPARE(config::text_value(saved, "keyboard_name"), std::string("K380"));
        QCOMPARE(read_file(sim::path(KEYBOARD_MAC_PATH)), C);
        QVERIFY(bt_state_of("connected").find(C) != std::string::npos);
    }

    void pairing_another_keyboard_removes_the_old_one_first()
    {
        save_keyboard_in_settings(A, "Keys-To-Go");
        bt_state("known", A + " Keys-To-Go\n");
        bt_state("paired", A + " Keys-To-Go\n");
        open_and_connect();
        QVERIFY(ui->visible(QStringLiteral("savedKeyboardPage")));
        ui->button(QStringLiteral("changeKeyboardButton"))->click();
        QVERIFY(ui->visible(QStringLiteral("backLink")));
        scan();
        pick(1);
        ui->button(QStringLiteral("pairButton"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(ui->text(QStringLiteral("keyboardStatus")), QStringLiteral("Connected"),
                                  20000);
        QCOMPARE(ui->text(QStringLiteral("keyboardName")), QStringLiteral("MX Keys Mini"));
        const auto cmds = sim::commands();
        const auto at = [&](const std::string& c) {
            return std::find(cmds.begin(), cmds.end(), c) - cmds.begin();
        };
        QVERIFY(at("bluetoothctl remove " + A) < at("bluetoothctl trust " + B));
        QVERIFY(bt_state_of("paired").find(A) == std::string::npos);
        QVERIFY(bt_state_of("paired").find(B) != std::string::npos);
        QCOMPARE(config::text_value(config::load(), "keyboard_mac"), B);
    }

    void a_failed_pairing_keeps_the_old_keyboard_and_the_way_back()
    {
        save_keyboard_in_settings(A, "Keys-To-Go");
        write_file(sim::path(KEYBOARD_MAC_PATH), A);
        bt_state("pairing/" + B, "fail AuthenticationFailed");
        open_and_connect();
        ui->button(QStringLiteral("changeKeyboardButton"))->click();
        scan();
        pick(1);
        ui->button(QStringLiteral("pairButton"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(
            ui->text(QStringLiteral("pairStatus")).startsWith(QStringLiteral("Pair error: ")), 20000);
        QCOMPARE(
            ui->text(QStringLiteral("pairStatus")),
            QStringLiteral("Pair error: The keyboard did not accept the code. Try again, and type the code "
                           "exactly as shown"));
        QCOMPARE(ui->status(QStringLiteral("keyboard")), Status::Error);
        QVERIFY(ui->button(QStringLiteral("pairButton"))->isEnabled());
        QVERIFY(ui->visible(QStringLiteral("deviceList")));
        QCOMPARE(config::text_value(config::load(), "keyboard_mac"), A);
        QCOMPARE(read_file(sim::path(KEYBOARD_MAC_PATH)), A);
        QVERIFY(ui->visible(QStringLiteral("backLink")));
        QTest::mouseClick(ui->label(QStringLiteral("backLink")), Qt::LeftButton);
        QVERIFY(ui->visible(QStringLiteral("savedKeyboardPage")));
        QCOMPARE(ui->text(QStringLiteral("keyboardName")), QStringLiteral("Keys-To-Go"));
        QCOMPARE(ui->text(QStringLiteral("keyboardStatus")), QString());
    }

    void unpairing_forgets_the_keyboard_everywhere()
    {
        save_keyboard_in_settings(A, "Keys-To-Go");
        write_file(sim::path(KEYBOARD_MAC_PATH), A);
        bt_state("known", A + " Keys-To-Go\n");
        bt_state("paired", A + " Keys-To-Go\n");
        open_and_connect();
        ui->button(QStringLiteral("unpairButton"))->click();
        QCOMPARE(ui->text(QStringLiteral("keyboardStatus")), QStringLiteral("Unpairing..."));
        QTRY_VERIFY_WITH_TIMEOUT(ui->visible(QStringLiteral("scanPage")), 15000);
        QVERIFY(!ui->visible(QStringLiteral("backLink")));
        QCOMPARE(ui->status(QStringLiteral("keyboard")), Status::Pending);
        QVERIFY(ui->button(QStringLiteral("unpairButton"))->isEnabled());
        const std::string file = read_file(config::CONFIG_FILE());
        QVERIFY(file.find("keyboard_mac") == std::string::npos);
        QVERIFY(file.find("keyboard_name") == std::string::npos);
        QVERIFY(!std::filesystem::exists(sim::path(KEYBOARD_MAC_PATH)));
        QVERIFY(bt_state_of("paired").find(A) == std::string::npos);
    }

    void keyboards_come_first_and_a_nameless_one_pairs_by_its_address()
    {
        const std::string nameless = "6C:5A:B0:AA:BB:04";
        bt_state("in-range", "AA:BB:CC:00:00:09 Phone\n" + nameless + "\n");
        bt_state("class/" + nameless, "0x002540"); // a keyboard by its device class
        open_and_connect();
        scan();
        QCOMPARE(ui->deviceList()->count(), 2);
        QCOMPARE(ui->deviceList()->item(0)->text(), QStringLiteral("Unnamed device  (6C:5A:B0:AA:BB:04)"));
        QCOMPARE(ui->deviceList()->item(1)->text(),
                 QStringLiteral("Phone  (AA:BB:CC:00:00:09)  \u2013 not a keyboard"));
        pick(0);
        ui->button(QStringLiteral("pairButton"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(ui->text(QStringLiteral("keyboardStatus")), QStringLiteral("Connected"),
                                  20000);
        QCOMPARE(ui->text(QStringLiteral("keyboardName")), QString::fromStdString(nameless));
    }

    void a_slow_pick_after_the_scan_expired_still_pairs()
    {
        bt_state("temporary-timeout", "1");
        open_and_connect();
        scan();
        QVERIFY(sim::bluetoothd_was_asked("Expired " + B, 10)); // the user took their time
        bt_state("temporary-timeout", "30");
        pick(1);
        ui->button(QStringLiteral("pairButton"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(ui->text(QStringLiteral("keyboardStatus")), QStringLiteral("Connected"),
                                  30000);
        QCOMPARE(ui->text(QStringLiteral("keyboardName")), QStringLiteral("MX Keys Mini"));
    }

    void an_already_paired_keyboard_pairs_at_once()
    {
        bt_state("known", A + " Keys-To-Go\n");
        bt_state("paired", A + " Keys-To-Go\n");
        open_and_connect();
        scan();
        pick(0);
        ui->button(QStringLiteral("pairButton"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(ui->text(QStringLiteral("keyboardStatus")), QStringLiteral("Connected"),
                                  20000);
        QVERIFY(app->findChildren<PasskeyDialog*>().isEmpty());
    }

    void a_keyboard_that_asks_to_confirm_or_for_a_pin_shows_the_number()
    {
        open_and_connect();
        scan();
        const std::pair<std::string, QString> cases[] = {{"confirm-passkey 007311", QStringLiteral("007311")},
                                                         {"request-pin", QStringLiteral("3857")}};
        for (const auto& [scenario, digits] : cases) {
            bt_state("paired", "");
            bt_state("pairing/" + C, scenario);
            pick(2);
            ui->button(QStringLiteral("pairButton"))->click();
            auto* dialog =
                test::WindowDriver::waitForTopLevel<PasskeyDialog>(QStringLiteral("passkeyDialog"), 20000);
            QVERIFY(dialog);
            QCOMPARE(dialog->passkey(), digits);
            QCOMPARE(dialog->progress(), QString());
            QTRY_COMPARE_WITH_TIMEOUT(ui->text(QStringLiteral("keyboardStatus")), QStringLiteral("Connected"),
                                      20000);
            ui->button(QStringLiteral("changeKeyboardButton"))->click();
            scan();
        }
    }

    void a_keyboard_that_does_not_answer_says_what_to_do()
    {
        open_and_connect();
        scan();
        bt_state("in-range", ""); // switched off, or carried away, since the scan
        pick(0);
        ui->button(QStringLiteral("pairButton"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(
            ui->text(QStringLiteral("pairStatus")).startsWith(QStringLiteral("Pair error: ")), 20000);
        QCOMPARE(
            ui->text(QStringLiteral("pairStatus")),
            QStringLiteral("Pair error: The keyboard did not answer. Put it in pairing mode, bring it close "
                           "to the Move and try again"));
    }

    void scanning_with_bluetooth_off_says_so()
    {
        bt_state("powered", "no");
        open_and_connect();
        scan();
        QCOMPARE(ui->text(QStringLiteral("scanStatus")),
                 QStringLiteral("Scan error: Bluetooth is switched off on the Move. Turn it on in the Move's "
                                "settings and try again"));
        QVERIFY(!ui->visible(QStringLiteral("deviceList")));
    }

    void a_scan_that_finds_nothing_says_so()
    {
        bt_state("in-range", "");
        open_and_connect();
        scan();
        QCOMPARE(ui->text(QStringLiteral("scanStatus")), QStringLiteral("No devices found. Try again."));
        QVERIFY(!ui->visible(QStringLiteral("deviceList")));
        QVERIFY(!ui->visible(QStringLiteral("pairRow")));
    }

    void a_language_chosen_while_disconnected_is_saved_and_switched_to_on_connect()
    {
        test::write_file(sim::path(LIBEPAPER_PATH), test::fake_libepaper());
        std::filesystem::remove(sim::path(BACKUP_PATH));
        test::openWindow(app, ui);
        sim::clear_commands();
        pick_language(QStringLiteral("German"));
        QCOMPARE(ui->text(QStringLiteral("languageStatus")), QStringLiteral("Saved (apply on next connect)"));
        QCOMPARE(config::text_value(config::load(), "keyboard_layout"), std::string("German"));
        QVERIFY(sim::commands().empty());

        ui->connectWith(QString::fromStdString(sim::host()), QString::fromStdString(sim::password()));
        QTRY_COMPARE_WITH_TIMEOUT(ui->text(QStringLiteral("languageStatus")), QStringLiteral("Applied"),
                                  30000);
        QCOMPARE(read_file(sim::path(LAYOUT_FILE)), std::string("de"));
    }

    void a_switch_shows_each_step_and_ends_applied()
    {
        test::write_file(sim::path(LIBEPAPER_PATH), test::fake_libepaper());
        std::filesystem::remove(sim::path(BACKUP_PATH));
        open_and_connect();
        QStringList shown;
        connect(app->findChild<LanguageRow*>(), &LanguageRow::statusTextChanged, this,
                [&](const QString& text) { shown << text; });
        pick_language(QStringLiteral("French"));
        QVERIFY(!ui->languageBox()->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(ui->text(QStringLiteral("languageStatus")), QStringLiteral("Applied"),
                                  30000);
        QCOMPARE(
            shown,
            (QStringList{QStringLiteral("Applying..."), QStringLiteral("Backing up original libepaper.so..."),
                         QStringLiteral("Downloading library..."), QStringLiteral("Patching for fr..."),
                         QStringLiteral("Restarting display app..."), QStringLiteral("Layout applied"),
                         QStringLiteral("Applied")}));
        QVERIFY(ui->languageBox()->isEnabled());
        QCOMPARE(read_file(sim::path(LAYOUT_FILE)), std::string("fr"));
        QCOMPARE(config::text_value(config::load(), "keyboard_layout"), std::string("French"));
    }

    void a_failed_switch_shows_the_error_cut_to_60_characters()
    {
        test::write_file(sim::path(LIBEPAPER_PATH), test::other_build_libepaper());
        std::filesystem::remove(sim::path(BACKUP_PATH));
        open_and_connect();
        pick_language(QStringLiteral("Spanish"));
        QTRY_VERIFY_WITH_TIMEOUT(
            ui->text(QStringLiteral("languageStatus")).startsWith(QStringLiteral("Error: ")), 30000);
        QCOMPARE(ui->text(QStringLiteral("languageStatus")),
                 QStringLiteral("Error: ") +
                     QStringLiteral("This firmware is not supported; nothing was changed.\nIts "
                                    "display library (libepaper.so) has no keyboard table")
                         .left(60));
        QVERIFY(ui->languageBox()->isEnabled());
        QCOMPARE(config::text_value(config::load(), "keyboard_layout"), std::string("Spanish"));
    }
};

QTEST_MAIN(KeyboardCardTest)
#include "keyboard_card_sim_test.moc"
