// The keyboard card and its language row against the simulated Move, driven
// as a user would: scan, pick, pair (with the passkey dialog), unpair, and
// switch the language.
#include "host/config.h"
#include "language/keymap_record.h"
#include "language/layout_patcher.h"
#include "language_row.h"
#include "main_window.h"
#include "passkey_dialog.h"
#include "saved_settings.h"
#include "service/service_installer.h"
#include "styles.h"
#include "tablet_session.h"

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
#include <QSignalSpy>
#include <QtTest>

using namespace keyferry;
using CardStatus = Card::Status;
namespace sim = keyferry::test::sim;
using test::readFile;
using test::writeFile;

namespace {

// The three keyboards that init() puts in range, in this order. The scan lists them in the same
// order, so the tests reach A, B and C through rows 0, 1 and 2 of the device list.
const std::string A = "AA:BB:CC:00:00:01";
const std::string B = "AA:BB:CC:00:00:02";
const std::string C = "AA:BB:CC:00:00:03";

// Sets one piece of the simulated Bluetooth state by writing a file. State kept per device has the
// address after a slash in the name, as in "pairing/" + C.
void btState(const std::string& name, const std::string& content)
{
    writeFile(sim::path("/sim/state/bluetoothctl/" + name), content);
}

// A state file that does not exist reads as empty. A check that an address is absent therefore
// passes both when the file lacks it and when there is no such file.
std::string btStateOf(const std::string& name)
{
    const auto p = sim::path("/sim/state/bluetoothctl/" + name);
    return std::filesystem::exists(p) ? readFile(p) : std::string();
}

} // namespace

// Qt Test runs the private slots in order: initTestCase() once, then init() and cleanup() around
// each test and around each row of a data-driven test. The helpers above the slots stay in the
// plain private section, or they would be run as tests themselves.
class KeyboardCardTest : public QObject {
    Q_OBJECT

private:
    // Members are destroyed in reverse order of declaration: the driver goes before the window it
    // drives, and the window before the home that holds its settings. Keep this order; cleanup()
    // follows it too.
    std::unique_ptr<test::TempHome> m_home;
    std::unique_ptr<MainWindow> m_app;
    std::unique_ptr<test::WindowDriver> m_ui;

    // Makes a keyboard the saved one, as if paired in an earlier run. It loads the settings first
    // so the other entries survive the save. The tests call it before the window opens, so the
    // card starts on the saved keyboard's page.
    void saveKeyboardInSettings(const std::string& mac, const std::string& name)
    {
        auto cfg = config::load();
        cfg["keyboard_mac"] = mac;
        cfg["keyboard_name"] = name;
        config::save(cfg);
    }

    // Leaves the window connected and idle. Tablet state that the first reading should see must be
    // written before this call. The commands are cleared last, so sim::commands() afterwards holds
    // what the test itself caused and not the probe's commands.
    void openAndConnect()
    {
        test::openWindow(m_app, m_ui);
        m_ui->connectWith(QString::fromStdString(sim::host()), QString::fromStdString(sim::password()));
        // The QTRY macros run the event loop while they poll, which lets the session make
        // progress. A plain QCOMPARE here would look only once, before the connection could be
        // made.
        QTRY_COMPARE_WITH_TIMEOUT(m_ui->text(QStringLiteral("connectionStatus")), QStringLiteral("Connected"),
                                  15000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->session().isBusy(), 30000); // the state probe
        sim::clearCommands();
    }

    // Runs one whole scan and returns when it has ended, with or without a result. The text names
    // 15 seconds although init() sets scan-seconds to 1, so the wait normally ends early; the
    // limit of 20 seconds would cover a full scan as well.
    void scan()
    {
        m_ui->button(QStringLiteral("scanButton"))->click();
        QCOMPARE(m_ui->text(QStringLiteral("scanStatus")), QStringLiteral("Scanning for 15 seconds..."));
        // Checked before the wait below: the button must be off first, or the wait for it to be
        // enabled would succeed at once without any scan having run.
        QVERIFY(!m_ui->button(QStringLiteral("scanButton"))->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(m_ui->button(QStringLiteral("scanButton"))->isEnabled(), 20000);
    }

    void pick(int row) { m_ui->deviceList()->setCurrentRow(row); }

    void pickLanguage(const QString& name) { m_ui->pickLanguage(name); }

private slots:
    // A skip in initTestCase() skips every test of the class, so a run without the simulator
    // reports skipped tests instead of failures on a missing tablet.
    void initTestCase()
    {
        if (!sim::available())
            QSKIP("no simulated Move (run through ctest)");
        styles::configureApplication(*qApp);
    }

    // Gives each test its own home and a known Bluetooth state. The reset comes before the
    // btState() calls, which build on it; a test then overrides single files, such as in-range or
    // scan-seconds, before it connects.
    void init()
    {
        m_home = std::make_unique<test::TempHome>();
        sim::resetBluetooth();
        btState("in-range", A + " Keys-To-Go\n" + B + " MX Keys Mini\n" + C + " K380\n");
        // All three get the same icon, so the ordering by kind leaves them in the order they are
        // in range and the row numbers used by the tests hold.
        for (const auto& keyboard : {A, B, C})
            btState("icon/" + keyboard, "input-keyboard");
        btState("scan-seconds", "1");
        // Removing a file that does not exist is no error for std::filesystem::remove, so this
        // needs no check first. Without it, an address stored by an earlier test would still be on
        // the tablet.
        std::filesystem::remove(sim::path(KEYBOARD_MAC_PATH));
        // A layout an earlier test switched to is not active on the next one's library.
        std::filesystem::remove(sim::path(LAYOUT_FILE));
    }

    // The driver is released before the window and the window before the home. Each pointer is
    // also left empty, so the next test opens a window of its own.
    void cleanup()
    {
        m_ui.reset();
        m_app.reset();
        m_home.reset();
    }

    // The full path for a new user: no saved keyboard, so the card opens on the scan page, and
    // pairing goes through the passkey dialog until the saved keyboard page takes over.
    void scanningPickingTheThirdAndPairingWithAPasskey()
    {
        openAndConnect();
        QVERIFY(m_ui->visible(QStringLiteral("scanPage")));
        scan();
        QCOMPARE(m_ui->text(QStringLiteral("scanStatus")),
                 QStringLiteral("Found 3 device(s). Select yours:"));
        QVERIFY(m_ui->visible(QStringLiteral("deviceList")));
        QVERIFY(m_ui->visible(QStringLiteral("pairRow")));
        QCOMPARE(m_ui->deviceList()->count(), 3);
        QCOMPARE(m_ui->deviceList()->item(2)->text(), QStringLiteral("K380  (AA:BB:CC:00:00:03)"));

        // Pairing without a choice asks for one.
        m_ui->button(QStringLiteral("pairButton"))->click();
        QCOMPARE(m_ui->text(QStringLiteral("pairStatus")), QStringLiteral("Select a device first."));

        // Written after the scan but before the click, since it decides how the pairing itself
        // goes: C will show a passkey to type. Without a scenario of its own, a keyboard pairs in
        // these tests with no dialog awaited.
        btState("pairing/" + C, "display-passkey 246810");
        pick(2);
        m_ui->button(QStringLiteral("pairButton"))->click();
        // These three are checked without waiting: the click itself must set the text, mark the
        // card as running and switch the button off, so that a second click cannot start another
        // pairing.
        QCOMPARE(m_ui->text(QStringLiteral("pairStatus")), QStringLiteral("Pairing with K380..."));
        QCOMPARE(m_ui->status(QStringLiteral("keyboard")), CardStatus::Running);
        QVERIFY(!m_ui->button(QStringLiteral("pairButton"))->isEnabled());

        // The dialog appears only once the tablet has reported the passkey, so the test waits up
        // to 20 seconds for it. The result is null when none came, which the next check catches
        // before the pointer is used.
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
        // The lambda runs again on each poll and collects every new progress text it sees, since
        // the dialog overwrites the previous one. The dialog is looked up anew each time because
        // it may be gone by then; a kept pointer could dangle.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                if (auto* shown = m_app->findChild<PasskeyDialog*>();
                    shown && !progress.contains(shown->progress()))
                    progress << shown->progress();
                return progress.contains(QStringLiteral("All digits typed: now press Enter"));
            }(),
            20000);
        // Looks back at the collected texts: the count must have been shown on the way to the last
        // digit, not just the final prompt.
        QVERIFY(progress.contains(QStringLiteral("3 of 6 digits typed")));

        QTRY_COMPARE_WITH_TIMEOUT(m_ui->text(QStringLiteral("keyboardStatus")), QStringLiteral("Connected"),
                                  20000);
        QVERIFY(m_ui->visible(QStringLiteral("savedKeyboardPage")));
        QCOMPARE(m_ui->text(QStringLiteral("keyboardName")), QStringLiteral("K380"));
        QCOMPARE(m_ui->status(QStringLiteral("keyboard")), CardStatus::Done);
        // Polled, because a closed dialog can stay a child of the window until the event loop
        // deletes it.
        QTRY_VERIFY(m_app->findChildren<PasskeyDialog*>().isEmpty());
        // A finished pairing has to be recorded in three places: the local settings, the address
        // file on the tablet, and the connected state of Bluetooth itself.
        const auto saved = config::load();
        QCOMPARE(config::textValue(saved, "keyboard_mac"), C);
        QCOMPARE(config::textValue(saved, "keyboard_name"), std::string("K380"));
        QCOMPARE(readFile(sim::path(KEYBOARD_MAC_PATH)), C);
        QVERIFY(btStateOf("connected").find(C) != std::string::npos);
    }

    // Changing keyboards must not leave the user with none: A may be removed only after B has been
    // trusted. The order of the recorded commands proves it, and the paired list shows the
    // outcome.
    void pairingAnotherKeyboardRemovesTheOldOneOnceTheNewOneWorks()
    {
        saveKeyboardInSettings(A, "Keys-To-Go");
        btState("known", A + " Keys-To-Go\n");
        btState("paired", A + " Keys-To-Go\n");
        openAndConnect();
        QVERIFY(m_ui->visible(QStringLiteral("savedKeyboardPage")));
        m_ui->button(QStringLiteral("changeKeyboardButton"))->click();
        QVERIFY(m_ui->visible(QStringLiteral("backLink")));
        scan();
        pick(1);
        m_ui->button(QStringLiteral("pairButton"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_ui->text(QStringLiteral("keyboardStatus")), QStringLiteral("Connected"),
                                  20000);
        QCOMPARE(m_ui->text(QStringLiteral("keyboardName")), QStringLiteral("MX Keys Mini"));
        const auto cmds = sim::commands();
        // Gives the position of a command in the record, or the record's size when it was never
        // sent.
        const auto at = [&](const std::string& c) {
            return std::find(cmds.begin(), cmds.end(), c) - cmds.begin();
        };
        QVERIFY(at("bluetoothctl trust " + B) < at("bluetoothctl remove " + A));
        // The comparison above is not enough alone. With 8 commands and no removal, at() gives 8,
        // and a trust at position 5 would still count as earlier; here 8 < 8 fails, so the removal
        // must really have happened.
        QVERIFY(at("bluetoothctl remove " + A) < static_cast<long>(cmds.size()));
        QVERIFY(btStateOf("paired").find(A) == std::string::npos);
        QVERIFY(btStateOf("paired").find(B) != std::string::npos);
        QCOMPARE(config::textValue(config::load(), "keyboard_mac"), B);
    }

    // B is set to refuse the code while A is saved, paired and trusted. After the failure
    // everything about A must be as before, in the settings, on the tablet and in Bluetooth, and
    // the user must be able to go back to it.
    void aFailedPairingKeepsTheOldKeyboardAndTheWayBack()
    {
        saveKeyboardInSettings(A, "Keys-To-Go");
        writeFile(sim::path(KEYBOARD_MAC_PATH), A);
        btState("known", A + " Keys-To-Go\n");
        btState("paired", A + " Keys-To-Go\n");
        btState("trusted", A + " Keys-To-Go\n");
        btState("pairing/" + B, "fail AuthenticationFailed");
        openAndConnect();
        m_ui->button(QStringLiteral("changeKeyboardButton"))->click();
        scan();
        pick(1);
        m_ui->button(QStringLiteral("pairButton"))->click();
        // Waits for the prefix only, then compares the full text below, so that a wrong message is
        // reported with both texts instead of as a bare timeout.
        QTRY_VERIFY_WITH_TIMEOUT(
            m_ui->text(QStringLiteral("pairStatus")).startsWith(QStringLiteral("Pair error: ")), 20000);
        QCOMPARE(
            m_ui->text(QStringLiteral("pairStatus")),
            QStringLiteral("Pair error: The keyboard did not accept the code. Try again, and type the code "
                           "exactly as shown"));
        QCOMPARE(m_ui->status(QStringLiteral("keyboard")), CardStatus::Error);
        // The button and the device list must stay usable, so the user can try again without a new
        // scan.
        QVERIFY(m_ui->button(QStringLiteral("pairButton"))->isEnabled());
        QVERIFY(m_ui->visible(QStringLiteral("deviceList")));
        QCOMPARE(config::textValue(config::load(), "keyboard_mac"), A);
        QCOMPARE(readFile(sim::path(KEYBOARD_MAC_PATH)), A);
        // The keyboard that worked is still paired and trusted on the tablet.
        QVERIFY(btStateOf("paired").find(A) != std::string::npos);
        QVERIFY(btStateOf("trusted").find(A) != std::string::npos);
        // The way back exists because a keyboard is still saved. The page it leads to shows that
        // keyboard's name and an empty status, with no trace of the pairing error.
        QVERIFY(m_ui->visible(QStringLiteral("backLink")));
        m_ui->button(QStringLiteral("backLink"))->click();
        QVERIFY(m_ui->visible(QStringLiteral("savedKeyboardPage")));
        QCOMPARE(m_ui->text(QStringLiteral("keyboardName")), QStringLiteral("Keys-To-Go"));
        QCOMPARE(m_ui->text(QStringLiteral("keyboardStatus")), QString());
    }

    void unpairingForgetsTheKeyboardEverywhere()
    {
        saveKeyboardInSettings(A, "Keys-To-Go");
        writeFile(sim::path(KEYBOARD_MAC_PATH), A);
        btState("known", A + " Keys-To-Go\n");
        btState("paired", A + " Keys-To-Go\n");
        openAndConnect();
        m_ui->button(QStringLiteral("unpairButton"))->click();
        QCOMPARE(m_ui->text(QStringLiteral("keyboardStatus")), QStringLiteral("Unpairing..."));
        // The card returns to the scan page only when the unpairing is over, so its appearance
        // marks the end; the checks below rely on that.
        QTRY_VERIFY_WITH_TIMEOUT(m_ui->visible(QStringLiteral("scanPage")), 15000);
        // With no saved keyboard left, there is no page to go back to.
        QVERIFY(!m_ui->visible(QStringLiteral("backLink")));
        QCOMPARE(m_ui->status(QStringLiteral("keyboard")), CardStatus::Pending);
        // The button is on the page that is now hidden, but it must be enabled again, or the next
        // keyboard to be paired could not be unpaired.
        QVERIFY(m_ui->button(QStringLiteral("unpairButton"))->isEnabled());
        // Searches the raw file for the names of the entries, so an entry left behind with an
        // empty value would fail the test too.
        const std::string file = readFile(config::configFile());
        QVERIFY(file.find("keyboard_mac") == std::string::npos);
        QVERIFY(file.find("keyboard_name") == std::string::npos);
        QVERIFY(!std::filesystem::exists(sim::path(KEYBOARD_MAC_PATH)));
        QVERIFY(btStateOf("paired").find(A) == std::string::npos);
    }

    // bluetoothd refuses to forget the keyboard: it stays paired and
    // trusted, and reconnects; the window says so and keeps it.
    void aFailedUnpairSaysSoAndKeepsTheKeyboard()
    {
        saveKeyboardInSettings(A, "Keys-To-Go");
        writeFile(sim::path(KEYBOARD_MAC_PATH), A);
        btState("known", A + " Keys-To-Go\n");
        btState("paired", A + " Keys-To-Go\n");
        btState("remove-fails/" + A, "");
        openAndConnect();
        m_ui->button(QStringLiteral("unpairButton"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(
            m_ui->text(QStringLiteral("keyboardStatus")).startsWith(QStringLiteral("Unpair failed: ")),
            15000);
        // The limit of 80 applies to the message after the prefix, as left() binds to the second
        // literal only. This message has 73 characters, so it is shown whole; a longer wording
        // would be cut and this comparison would follow.
        QCOMPARE(
            m_ui->text(QStringLiteral("keyboardStatus")),
            QStringLiteral("Unpair failed: ") +
                QStringLiteral("The Move did not forget the keyboard (Failed); it stays paired. Try again")
                    .left(80));
        QVERIFY(m_ui->visible(QStringLiteral("savedKeyboardPage")));
        QCOMPARE(config::textValue(config::load(), "keyboard_mac"), A);
        QCOMPARE(readFile(sim::path(KEYBOARD_MAC_PATH)), A);
        QVERIFY(btStateOf("paired").find(A) != std::string::npos);
    }

    // What the paired device tells of itself through bluetoothd: its battery
    // level while it is connected, and that it is no keyboard.
    void theSavedKeyboardShowsItsBatteryAndWhatItIs_data()
    {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("deviceClass");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("kind");
        QTest::newRow("connected keyboard")
            << "input-keyboard"
            << "0x002540" << true << QStringLiteral("Connected \u00B7 battery 80%") << QString();
        // The test stores a battery level of 80 for every row, this one included. The expected
        // text has none, which shows that the level is given only while the keyboard is connected.
        QTest::newRow("keyboard away")
            << "input-keyboard"
            << "0x002540" << false << QStringLiteral("Paired but not connected") << QString();
        // bluetoothd gives a keyboard with a touchpad no icon: its class tells.
        QTest::newRow("keyboard that points too")
            << ""
            << "0x0025c0" << true << QStringLiteral("Connected \u00B7 battery 80%") << QString();
        QTest::newRow("mouse") << "input-mouse"
                               << "0x002580" << true << QStringLiteral("Connected \u00B7 battery 80%")
                               << QStringLiteral("This device is not a keyboard: it is a mouse.");
    }

    void theSavedKeyboardShowsItsBatteryAndWhatItIs()
    {
        QFETCH(QString, icon);
        QFETCH(QString, deviceClass);
        QFETCH(bool, connected);
        QFETCH(QString, status);
        QFETCH(QString, kind);
        saveKeyboardInSettings(A, "Keys-To-Go");
        writeFile(sim::path(KEYBOARD_MAC_PATH), A);
        btState("icon/" + A, icon.toStdString());
        btState("class/" + A, deviceClass.toStdString());
        btState("battery/" + A, "80");
        btState("known", A + " Keys-To-Go\n");
        btState("paired", A + " Keys-To-Go\n");
        // Written in both cases, so the row alone decides whether A is connected when the window
        // reads the tablet.
        btState("connected", connected ? A + "\n" : std::string());
        openAndConnect();
        QTRY_COMPARE_WITH_TIMEOUT(m_ui->text(QStringLiteral("keyboardStatus")), status, 15000);
        QCOMPARE(m_ui->text(QStringLiteral("keyboardKind")), kind);
        // The note is hidden when it has nothing to say, so visibility has to follow the text in
        // every row.
        QCOMPARE(m_ui->visible(QStringLiteral("keyboardKind")), !kind.isEmpty());
        QCOMPARE(m_ui->text(QStringLiteral("keyboardName")), QStringLiteral("Keys-To-Go"));
    }

    // Keyboards first, then what says nothing of its kind (a Low Energy
    // keyboard that advertises no appearance has neither icon nor class),
    // then what bluetoothd names another kind: only that is "not a keyboard".
    void keyboardsComeFirstAndANamelessOnePairsByItsAddress()
    {
        const std::string nameless = "6C:5A:B0:AA:BB:04";
        const std::string silent = "6C:5A:B0:AA:BB:05";
        // The devices are in range in exactly the reverse of the expected order, so the list can
        // come out right only by sorting. The last line holds an address with no name after it.
        btState("in-range", "AA:BB:CC:00:00:09 Phone\n" + silent + " K2 LE\n" + nameless + "\n");
        btState("icon/AA:BB:CC:00:00:09", "phone");
        btState("class/" + nameless, "0x002540"); // a keyboard by its device class
        openAndConnect();
        scan();
        QCOMPARE(m_ui->deviceList()->count(), 3);
        QCOMPARE(m_ui->deviceList()->item(0)->text(), QStringLiteral("Unnamed device  (6C:5A:B0:AA:BB:04)"));
        QCOMPARE(m_ui->deviceList()->item(1)->text(), QStringLiteral("K2 LE  (6C:5A:B0:AA:BB:05)"));
        QCOMPARE(m_ui->deviceList()->item(2)->text(),
                 QStringLiteral("Phone  (AA:BB:CC:00:00:09)  \u2013 not a keyboard"));
        pick(0);
        m_ui->button(QStringLiteral("pairButton"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_ui->text(QStringLiteral("keyboardStatus")), QStringLiteral("Connected"),
                                  20000);
        // The list calls it "Unnamed device", but once paired the card shows its address as the
        // name, which still tells it apart from other nameless ones.
        QCOMPARE(m_ui->text(QStringLiteral("keyboardName")), QString::fromStdString(nameless));
    }

    // A device found by a scan is dropped again by bluetoothd after a while. Here that happens
    // before the user picks a row, and pairing with the row still on show must work all the same.
    void aSlowPickAfterTheScanExpiredStillPairs()
    {
        btState("temporary-timeout", "1");
        openAndConnect();
        scan();
        QVERIFY(sim::bluetoothdWasAsked("Expired " + B, 10)); // the user took their time
        // Raised before the click, so that the short timeout serves only to expire the scan result
        // and does not cut into the pairing as well.
        btState("temporary-timeout", "30");
        pick(1);
        m_ui->button(QStringLiteral("pairButton"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_ui->text(QStringLiteral("keyboardStatus")), QStringLiteral("Connected"),
                                  30000);
        QCOMPARE(m_ui->text(QStringLiteral("keyboardName")), QStringLiteral("MX Keys Mini"));
    }

    // The tablet already knows A, though the local settings do not. Pairing must end connected
    // with no passkey dialog left open.
    void anAlreadyPairedKeyboardPairsAtOnce()
    {
        btState("known", A + " Keys-To-Go\n");
        btState("paired", A + " Keys-To-Go\n");
        openAndConnect();
        scan();
        pick(0);
        m_ui->button(QStringLiteral("pairButton"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_ui->text(QStringLiteral("keyboardStatus")), QStringLiteral("Connected"),
                                  20000);
        QVERIFY(m_app->findChildren<PasskeyDialog*>().isEmpty());
    }

    void aKeyboardThatAsksToConfirmOrForAPinShowsTheNumber()
    {
        openAndConnect();
        scan();
        const std::pair<std::string, QString> cases[] = {{"confirm-passkey 007311", QStringLiteral("007311")},
                                                         {"request-pin", QStringLiteral("3857")}};
        // Both scenarios use C in the same window, one after the other. Progress stays empty in
        // each, unlike with a passkey whose typed digits are counted.
        for (const auto& [scenario, digits] : cases) {
            // The first round leaves C paired. Clearing that makes the second round a real pairing
            // that shows a number again, instead of one that is done at once.
            btState("paired", "");
            btState("pairing/" + C, scenario);
            pick(2);
            m_ui->button(QStringLiteral("pairButton"))->click();
            auto* dialog =
                test::WindowDriver::waitForTopLevel<PasskeyDialog>(QStringLiteral("passkeyDialog"), 20000);
            QVERIFY(dialog);
            QCOMPARE(dialog->passkey(), digits);
            QCOMPARE(dialog->progress(), QString());
            // Both conditions are needed: in the second round the status label, hidden behind the
            // scan page, may still read "Connected" from the first.
            QTRY_VERIFY_WITH_TIMEOUT(m_ui->visible(QStringLiteral("savedKeyboardPage")) &&
                                         m_ui->text(QStringLiteral("keyboardStatus")) ==
                                             QStringLiteral("Connected"),
                                     20000);
            // Goes back to the scan page and fills the list again, so the next round finds row 2
            // to pick.
            m_ui->button(QStringLiteral("changeKeyboardButton"))->click();
            scan();
        }
    }

    void aKeyboardThatDoesNotAnswerSaysWhatToDo()
    {
        openAndConnect();
        scan();
        // Emptied only after the scan, so row 0 is still on show and can be picked although
        // nothing answers any more.
        btState("in-range", ""); // switched off, or carried away, since the scan
        pick(0);
        m_ui->button(QStringLiteral("pairButton"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(
            m_ui->text(QStringLiteral("pairStatus")).startsWith(QStringLiteral("Pair error: ")), 20000);
        QCOMPARE(
            m_ui->text(QStringLiteral("pairStatus")),
            QStringLiteral("Pair error: The keyboard did not answer. Put it in pairing mode, bring it close "
                           "to the Move and try again"));
    }

    // The scan starts as usual and the error takes the place of its result. The helper still
    // returns, because the scan button must be enabled again after a failure.
    void scanningWithBluetoothOffSaysSo()
    {
        btState("powered", "no");
        openAndConnect();
        scan();
        QCOMPARE(m_ui->text(QStringLiteral("scanStatus")),
                 QStringLiteral("Scan error: Bluetooth is switched off on the Move. Turn it on in the Move's "
                                "settings and try again"));
        QVERIFY(!m_ui->visible(QStringLiteral("deviceList")));
    }

    void whileAScanRunsEveryOtherActionIsOffAndSaysWhy()
    {
        saveKeyboardInSettings(A, "Keys-To-Go");
        // Long enough for the checks below to run while the scan is still going. For the same
        // reason the scan() helper is not used here, as it returns only after the end.
        btState("scan-seconds", "4");
        openAndConnect();
        m_ui->button(QStringLiteral("changeKeyboardButton"))->click();
        m_ui->button(QStringLiteral("scanButton"))->click();
        QVERIFY(m_app->session().isBusy());
        const QString busy = QStringLiteral("Busy: scanning for keyboards\u2026");
        for (const char* card : {"service", "native_app"}) {
            auto* note =
                m_ui->card(QString::fromLatin1(card))->findChild<QLabel*>(QStringLiteral("busyNote"));
            QVERIFY(note->isVisible());
            QCOMPARE(note->text(), busy);
        }
        // The names are plain C strings because QVERIFY2 takes one as its message, which then
        // tells which button was wrongly enabled.
        for (const char* action : {"serviceButton", "nativeAppButton", "scanButton"})
            QVERIFY2(!m_ui->button(QString::fromLatin1(action))->isEnabled(), action);
        // Moving between pages stays possible during a scan. The saved keyboard page has its own
        // actions, and they must be off too.
        m_ui->button(QStringLiteral("backLink"))->click();
        QVERIFY(!m_ui->languageBox()->isEnabled());
        QVERIFY(!m_ui->button(QStringLiteral("unpairButton"))->isEnabled());
        // Nothing but the scan reaches the tablet meanwhile (the link monitor aside).
        m_ui->button(QStringLiteral("serviceButton"))->click();
        m_ui->button(QStringLiteral("nativeAppButton"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->session().isBusy(), 20000);
        // rfind() with position 0 matches only at the start, so it tests for a prefix. The probe's
        // own commands do not disturb this, as openAndConnect() has cleared them.
        for (const auto& command : sim::commands())
            QVERIFY2(command.rfind("bluetoothctl", 0) == 0 || command.rfind("echo KF-INFO-", 0) == 0 ||
                         command == "true",
                     command.c_str());
        QVERIFY(m_ui->button(QStringLiteral("serviceButton"))->isEnabled());
        QVERIFY(m_ui->languageBox()->isEnabled());
    }

    void aScanThatFindsNothingSaysSo()
    {
        btState("in-range", "");
        openAndConnect();
        scan();
        QCOMPARE(m_ui->text(QStringLiteral("scanStatus")), QStringLiteral("No devices found. Try again."));
        QVERIFY(!m_ui->visible(QStringLiteral("deviceList")));
        QVERIFY(!m_ui->visible(QStringLiteral("pairRow")));
    }

    // Follows one choice through both stages: stored as pending while there is no tablet to
    // switch, then carried out by the next connection without a further click.
    void aLanguageChosenWhileDisconnectedIsSavedAndSwitchedToOnConnect()
    {
        sim::putSystemFile(LIBEPAPER_PATH, test::fakeLibepaper());
        std::filesystem::remove(sim::path(KEYMAP_RECORD_PATH));
        saveKeyboardInSettings(A, "Keys-To-Go");
        test::openWindow(m_app, m_ui);
        // Cleared after the window has opened, so the empty record checked below speaks for the
        // choice of language alone.
        sim::clearCommands();
        pickLanguage(QStringLiteral("German"));
        QCOMPARE(m_ui->text(QStringLiteral("languageStatus")),
                 QStringLiteral("Saved (apply on next connect)"));
        // Kept as the user's choice, not as what the tablet has.
        QCOMPARE(config::textValue(config::load(), "pending_layout"), std::string("de"));
        QVERIFY(config::textValue(config::load(), "keyboard_layout") != "de");
        QVERIFY(sim::commands().empty());

        // Connects the window that is already open. openAndConnect() would open another one and so
        // would not show that this window keeps the choice.
        m_ui->connectWith(QString::fromStdString(sim::host()), QString::fromStdString(sim::password()));
        QTRY_COMPARE_WITH_TIMEOUT(m_ui->text(QStringLiteral("languageStatus")), QStringLiteral("Applied"),
                                  30000);
        QCOMPARE(readFile(sim::path(LAYOUT_FILE)), std::string("de"));
    }

    // A choice made while disconnected is the user's until it is switched
    // to: quitting the program does not drop it for the tablet's language.
    void aLanguageChosenWhileDisconnectedOutlivesARestart()
    {
        sim::putSystemFile(LIBEPAPER_PATH, test::fakeLibepaper());
        std::filesystem::remove(sim::path(KEYMAP_RECORD_PATH));
        saveKeyboardInSettings(A, "Keys-To-Go");
        test::openWindow(m_app, m_ui);
        pickLanguage(QStringLiteral("German"));
        QCOMPARE(m_ui->text(QStringLiteral("languageStatus")),
                 QStringLiteral("Saved (apply on next connect)"));
        // Stands for quitting the program: driver and window go, but the temporary home stays, so
        // the settings on disk are all that the second window can learn the choice from.
        m_ui.reset();
        m_app.reset();

        test::openWindow(m_app, m_ui);
        // Checked before connecting: the choice and its status must come from the settings, not
        // from the tablet.
        QCOMPARE(m_ui->languageBox()->currentText(), QStringLiteral("German"));
        QCOMPARE(m_ui->text(QStringLiteral("languageStatus")),
                 QStringLiteral("Saved (apply on next connect)"));
        m_ui->connectWith(QString::fromStdString(sim::host()), QString::fromStdString(sim::password()));
        QTRY_COMPARE_WITH_TIMEOUT(m_ui->text(QStringLiteral("languageStatus")), QStringLiteral("Applied"),
                                  30000);
        QCOMPARE(readFile(sim::path(LAYOUT_FILE)), std::string("de"));
        const auto saved = config::load();
        // Once applied, the choice moves from pending_layout to keyboard_layout. A pending entry
        // left behind would count as a choice still to be switched to.
        QCOMPARE(config::textValue(saved, "keyboard_layout"), std::string("de"));
        QVERIFY(!saved.contains("pending_layout"));
    }

    // A probe step that outlives its limit: the rest of the tablet is still
    // shown as it is, the card that could not be read says so, and reading
    // again fills it in.
    void aProbeStepWithoutAnswerIsNamedAndCanBeReadAgain()
    {
        saveKeyboardInSettings(A, "Keys-To-Go");
        writeFile(sim::path(KEYBOARD_MAC_PATH), A);
        btState("known", A + " Keys-To-Go\n");
        btState("paired", A + " Keys-To-Go\n");
        btState("connected", A + "\n");
        auto cfg = config::load();
        // Makes the settings and the tablet disagree. The status "was disabled" expected below can
        // then come only from a service step that was really read, even with the keyboard step
        // stuck.
        cfg["service_installed"] = true; // but the tablet has none
        config::save(cfg);
        // Frozen before the connection, so the first probe already meets it. openAndConnect() is
        // not used, since the bus has to be released between the notice and the second reading.
        sim::freezeBus(true);
        test::openWindow(m_app, m_ui);
        m_ui->connectWith(QString::fromStdString(sim::host()), QString::fromStdString(sim::password()));
        QTRY_VERIFY_WITH_TIMEOUT(m_ui->visible(QStringLiteral("probeNotice")), 60000);
        // Released as soon as the notice is up; the second reading needs a bus that answers.
        sim::freezeBus(false);
        QVERIFY(m_ui->text(QStringLiteral("probeNoticeText")).contains(QStringLiteral("the keyboard")));
        QVERIFY(!m_ui->text(QStringLiteral("probeNoticeText")).contains(QStringLiteral("service")));
        QCOMPARE(m_ui->text(QStringLiteral("keyboardStatus")), QStringLiteral("Not read from the Move"));
        // What was read is shown as it is.
        QCOMPARE(m_ui->text(QStringLiteral("serviceStatus")),
                 QStringLiteral("Bluetooth Service was disabled"));

        // The notice can be on show before the button may be used, and a click on a disabled
        // button would be lost.
        QTRY_VERIFY_WITH_TIMEOUT(m_ui->button(QStringLiteral("readAgainButton"))->isEnabled(), 30000);
        m_ui->button(QStringLiteral("readAgainButton"))->click();
        // dropbear may drop the link a while after a command it had to give
        // up on (the frozen bus's): the window says so, and connecting
        // again reads the tablet as Read Again would.
        QTRY_VERIFY_WITH_TIMEOUT(m_ui->text(QStringLiteral("keyboardStatus")) ==
                                         QStringLiteral("Connected") ||
                                     m_app->session().state() == TabletSession::State::Lost,
                                 30000);
        if (m_app->session().state() == TabletSession::State::Lost)
            m_ui->connectWith(QString::fromStdString(sim::host()), QString::fromStdString(sim::password()));
        // Both ways meet here: after a plain second reading this holds at once, after a new
        // connection it waits for that probe. The notice must then be gone.
        QTRY_COMPARE_WITH_TIMEOUT(m_ui->text(QStringLiteral("keyboardStatus")), QStringLiteral("Connected"),
                                  30000);
        QVERIFY(!m_ui->visible(QStringLiteral("probeNotice")));
    }

    void aSwitchShowsEachStepAndEndsApplied()
    {
        sim::putSystemFile(LIBEPAPER_PATH, test::fakeLibepaper());
        std::filesystem::remove(sim::path(KEYMAP_RECORD_PATH));
        std::filesystem::remove(sim::path(LAYOUT_FILE)); // nothing chosen on the tablet yet
        saveKeyboardInSettings(A, "Keys-To-Go");
        openAndConnect();
        QStringList shown;
        // Connected before the language is picked, so that the first text, "Applying...", is
        // caught. Polling the label instead could miss the short steps.
        connect(m_app->findChild<LanguageRow*>(), &LanguageRow::statusTextChanged, this,
                [&](const QString& text) { shown << text; });
        QSignalSpy writes(&m_app->settings(), &SavedSettings::changed);
        pickLanguage(QStringLiteral("French"));
        // Off from the moment of the choice, so a second switch cannot start while the first is
        // changing the library.
        QVERIFY(!m_ui->languageBox()->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(m_ui->text(QStringLiteral("languageStatus")), QStringLiteral("Applied"),
                                  30000);
        // The whole list is compared, so a missing, repeated or reordered step fails. The backup
        // has to come before the patching, and the restart after it.
        QCOMPARE(shown, (QStringList{QStringLiteral("Applying..."), QStringLiteral("Downloading library..."),
                                     QStringLiteral("Backing up original libepaper.so..."),
                                     QStringLiteral("Patching for fr..."),
                                     QStringLiteral("Restarting display app..."),
                                     QStringLiteral("Layout applied"), QStringLiteral("Applied")}));
        QCOMPARE(writes.count(), 1); // one write of the settings for one choice
        QVERIFY(m_ui->languageBox()->isEnabled());
        QCOMPARE(readFile(sim::path(LAYOUT_FILE)), std::string("fr"));
        QCOMPARE(config::textValue(config::load(), "keyboard_layout"), std::string("fr"));
    }

    // Puts a library of another build on the tablet, which the switch must refuse. The box then
    // keeps showing the user's choice, while the settings keep no record of it.
    void aFailedSwitchShowsTheErrorCutTo60Characters()
    {
        sim::putSystemFile(LIBEPAPER_PATH, test::otherBuildLibepaper());
        std::filesystem::remove(sim::path(KEYMAP_RECORD_PATH));
        saveKeyboardInSettings(A, "Keys-To-Go");
        openAndConnect();
        pickLanguage(QStringLiteral("Spanish"));
        QTRY_VERIFY_WITH_TIMEOUT(
            m_ui->text(QStringLiteral("languageStatus")).startsWith(QStringLiteral("Error: ")), 30000);
        // Only the message is cut, not the prefix. The first sentence has 52 characters and the
        // line break makes 53, so 60 characters end within the second line, at "Its dis".
        QCOMPARE(m_ui->text(QStringLiteral("languageStatus")),
                 QStringLiteral("Error: ") +
                     QStringLiteral("This firmware is not supported; nothing was changed.\nIts "
                                    "display library (libepaper.so) has no keyboard table")
                         .left(60));
        QVERIFY(m_ui->languageBox()->isEnabled());
        // The failed choice stays in sight, never stored as the tablet's language.
        QCOMPARE(m_ui->languageBox()->currentText(), QStringLiteral("Spanish"));
        QVERIFY(config::textValue(config::load(), "keyboard_layout") != "es");
        // A refused language is not kept as pending either, so the next connection has no failed
        // choice to try again.
        QVERIFY(!config::load().contains("pending_layout"));
    }
};

// Provides main() with a QApplication, which the widgets need. The moc output is included after it
// because a class with Q_OBJECT that is defined in a source file needs its generated code in that
// same file.
QTEST_MAIN(KeyboardCardTest)
#include "keyboard_card_sim_test.moc"
