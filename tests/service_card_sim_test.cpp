// The Bluetooth Service card against the simulated Move, driven as a user
// would: enabling with and without a saved keyboard, disabling plain and
// together with the companion app, the question, and a failing install.
#include "card.h"
#include "companion/native_app_installer.h"
#include "companion/native_app_scripts.h"
#include "host/config.h"
#include "language/keymap_record.h"
#include "language/layout_patcher.h"
#include "language_row.h"
#include "layout_picture.h"
#include "main_window.h"
#include "questions.h"
#include "safety/tablet_guard.h"
#include "service/service_installer.h"
#include "styles.h"
#include "tablet_session.h"
#include "transport/ssh_client.h"

#include "support/fake_libepaper.h"
#include "support/sim.h"
#include "support/temp_home.h"
#include "support/window_on_move.h"

#include <QApplication>
#include <QtTest>

using namespace keyferry;
using CardStatus = Card::Status;
namespace sim = keyferry::test::sim;

namespace {

// Put in the settings as "keyboard_mac" where a test needs a saved keyboard. When saving succeeds,
// the tablet's file holds exactly these 17 characters, with no line end.
const std::string MAC = "AA:BB:CC:00:00:07";
// Where the keyboard file is written first, before it takes its place.
const std::string KEYBOARD_FILE_TEMP = std::string(KEYBOARD_MAC_PATH) + ".keyferry-new";

// Looks straight into the simulated tablet's files, so a check needs no SSH connection of its own.
// exists() follows symbolic links, so a link whose target is gone counts as absent.
bool onTablet(const std::string& path)
{
    return std::filesystem::exists(sim::path(path));
}

} // namespace

// The tests prepare the tablet and the settings first and open the window afterwards, then press
// the card's button and compare its text, the saved settings and the tablet's files. The simulated
// tablet keeps its state from one test to the next, so init() has to bring it back to a known one.
class ServiceCardTest : public QObject {
    Q_OBJECT

private:
    // Members are destroyed in reverse order: driver, window, then the temporary home, as in
    // cleanup().
    std::unique_ptr<test::TempHome> m_home;
    std::unique_ptr<MainWindow> m_app;
    std::unique_ptr<test::WindowDriver> m_ui;
    // Names of the questions asked, in order, collected by the handler that answer() sets.
    QStringList m_asked;

    // The edit has to reach the disk before the window is made, since the program under test loads
    // the settings itself. Without an edit, the loaded settings are saved back as they are. The
    // call at the end fills both m_app and m_ui.
    void openAndConnect(const std::function<void(config::Settings&)>& edit = {})
    {
        auto cfg = config::load();
        if (edit)
            edit(cfg);
        config::save(cfg);
        test::openAndConnect(m_app, m_ui);
    }

    // Gives the same reply to every question until it is called again or cleanup() clears it. The
    // names collected so far stay in m_asked. The handler holds this object's pointer, so it must
    // not outlive the test.
    void answer(bool yes)
    {
        questions::setAnswerForTests([this, yes](const QString& name) {
            m_asked << name;
            return std::optional<bool>(yes);
        });
    }

    QString status() const { return m_ui->text(QStringLiteral("serviceStatus")); }
    QPushButton* button() const { return m_ui->button(QStringLiteral("serviceButton")); }
    // Runs the click's handlers before it returns. On a disabled button click() does nothing, so a
    // test must see the button enabled before it presses.
    void press() { button()->click(); }
    // The button is disabled while the card works, so its coming back marks the end of the work,
    // whether that succeeded or failed. The caller still has to check the status.
    void waitIdle() { QTRY_VERIFY_WITH_TIMEOUT(button()->isEnabled(), 60000); }

    // Works over a connection of its own, behind the program's back: the settings learn nothing of
    // it, so a test that wants them to agree sets "service_installed" itself.
    void installServiceOnTablet()
    {
        SSHClient ssh{config::knownHostsFile()};
        ssh.connect(sim::host(), sim::password());
        install(ssh);
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase() skips all the tests of the class.
        if (!sim::available())
            QSKIP("no simulated Move (run through ctest)");
        styles::configureApplication(*qApp);
    }

    // Qt calls this before each test and before each row of a data-driven one. The temporary home
    // comes first, because the known-hosts path and the settings are asked for after it.
    void init()
    {
        m_home = std::make_unique<test::TempHome>();
        m_asked.clear();
        // A test that stopped half-way may have left this mark, and the next start of the service
        // would then fail.
        std::filesystem::remove_all(sim::path("/sim/state/systemctl/fail-start"));
        SSHClient ssh{config::knownHostsFile()};
        ssh.connect(sim::host(), sim::password());
        uninstall(ssh);
        // The tablet's system folders are read-only; this holds them writable to the end of
        // init(). It comes after uninstall(), which has to manage on its own.
        const sim::WritableSystem writable;
        for (const char* p : {companion::DEST_DIR, companion::WATCHDOG_DROPIN_DIR,
                              companion::EMERGENCY_DROPIN_DIR, companion::AUTOSTART_SERVICE_PATH,
                              companion::AUTOSTART_SYMLINK_PATH, companion::AUTOSTART_SCRIPT_PATH})
            std::filesystem::remove_all(sim::path(p));
        // One test puts a folder at this path, hence remove_all(), which takes a file or a folder
        // with what is in it.
        std::filesystem::remove_all(sim::path(KEYBOARD_FILE_TEMP));
        // Removing the drop-in is not enough for an interface that already runs: it has to restart
        // to come up without XOVI.
        ssh.exec(std::string("rm -f /run/systemd/system/xochitl.service.d/xovi.conf; ") + RESTART_INTERFACE);
    }

    // Runs after a failed test too. The handler goes first, then the driver before the window it
    // drives, and the temporary home last, when the window no longer needs it.
    void cleanup()
    {
        // Undoes the threefold waits that the test with the companion app sets.
        sim::restoreRealWaits();
        questions::setAnswerForTests({});
        m_ui.reset();
        m_app.reset();
        m_home.reset();
    }

    // Each row is a full run of the test below, with its own init() and cleanup().
    void enablingInstallsTheServiceAndWritesASavedKeyboard_data()
    {
        QTest::addColumn<bool>("keyboardSaved");
        QTest::newRow("with a saved keyboard") << true;
        QTest::newRow("without one") << false;
    }

    void enablingInstallsTheServiceAndWritesASavedKeyboard()
    {
        QFETCH(bool, keyboardSaved);
        // Without a saved keyboard the key is left out of the settings, not set to an empty text.
        openAndConnect([&](config::Settings& cfg) {
            if (keyboardSaved)
                cfg["keyboard_mac"] = MAC;
        });
        QCOMPARE(button()->text(), QStringLiteral("Enable"));
        press();
        // No events are processed between the click and this check, so the card must show its new
        // state from within the click.
        QCOMPARE(status(), QStringLiteral("Enabling..."));
        QCOMPARE(m_ui->status(QStringLiteral("service")), CardStatus::Running);
        // Monitoring pauses while the card works on the tablet and has to be running again once it
        // is done.
        QVERIFY(!m_app->session().isMonitoring());
        waitIdle();
        QCOMPARE(status(), QStringLiteral("Enabled"));
        QCOMPARE(button()->text(), QStringLiteral("Disable"));
        QCOMPARE(m_ui->status(QStringLiteral("service")), CardStatus::Done);
        QVERIFY(m_app->session().isMonitoring());
        QVERIFY(config::flagValue(config::load(), "service_installed"));
        QVERIFY(onTablet(SERVICE_PERSISTENT_PATH));
        // Tried repeatedly, so the file may also arrive a little after the button is back. The
        // existence check comes first, so that a missing file is not read.
        if (keyboardSaved)
            QTRY_VERIFY(onTablet(KEYBOARD_MAC_PATH) && test::readFile(sim::path(KEYBOARD_MAC_PATH)) == MAC);
        else
            QVERIFY(!onTablet(KEYBOARD_MAC_PATH));
    }

    // Enabling has two steps, the install and then the keyboard file. When the second fails, the
    // first is kept: the card shows the error, yet its button offers "Disable" and the settings
    // say installed.
    void aKeyboardThatCannotBeSavedAfterEnablingIsShown()
    {
        // A folder where the keyboard file is first written: the write fails.
        std::filesystem::create_directories(sim::path(KEYBOARD_FILE_TEMP));
        openAndConnect([](config::Settings& cfg) { cfg["keyboard_mac"] = MAC; });
        press();
        waitIdle();
        // Compared by its beginning, as the rest of the text gives the cause of the failed write.
        QVERIFY2(status().startsWith(QStringLiteral("Error: Could not save the keyboard on the Move: ")),
                 qPrintable(status()));
        QCOMPARE(m_ui->status(QStringLiteral("service")), CardStatus::Error);
        // The service itself runs.
        QCOMPARE(button()->text(), QStringLiteral("Disable"));
        QVERIFY(config::flagValue(config::load(), "service_installed"));
        QVERIFY(onTablet(SERVICE_PERSISTENT_PATH));
        QVERIFY(!onTablet(KEYBOARD_MAC_PATH));
        QVERIFY(m_app->session().isMonitoring());
    }

    void disablingRemovesTheServiceAndForgetsSetup()
    {
        // Put on the tablet for real, so that its removal can be seen in the files and not just in
        // the settings.
        installServiceOnTablet();
        openAndConnect([](config::Settings& cfg) {
            cfg["service_installed"] = true;
            cfg["setup_complete"] = true;
        });
        QCOMPARE(button()->text(), QStringLiteral("Disable"));
        press();
        QCOMPARE(status(), QStringLiteral("Disabling..."));
        waitIdle();
        QCOMPARE(status(), QString());
        QCOMPARE(button()->text(), QStringLiteral("Enable"));
        QCOMPARE(m_ui->status(QStringLiteral("service")), CardStatus::Pending);
        QVERIFY(m_app->session().isMonitoring());
        const auto saved = config::load();
        QVERIFY(!config::flagValue(saved, "service_installed"));
        // Setup counts as complete only with the service, so its flag has to go as well.
        QVERIFY(!config::flagValue(saved, "setup_complete"));
        QVERIFY(!onTablet(SERVICE_PERSISTENT_PATH));
        QVERIFY(m_asked.isEmpty());
    }

    void disablingWithTheAppAsksAndRemovesTheAppFirst()
    {
        // The service, German, and the app with the interface running under XOVI.
        sim::makeAppPrerequisitesReady();
        // Stands in as the stock library. The German layout patches it below, so finding these
        // same bytes at the end proves that the restore took place.
        sim::putSystemFile(LIBEPAPER_PATH, test::fakeLibepaper());
        {
            // The inner block closes this connection before the window opens its own.
            SSHClient ssh{config::knownHostsFile()};
            ssh.connect(sim::host(), sim::password());
            install(ssh);
            applyLayout(ssh, "de");
            ssh.exec("bash /home/root/xovi/start", 30);
        }
        sim::placeInstalledApp();
        openAndConnect([](config::Settings& cfg) {
            cfg["service_installed"] = true;
            cfg["native_app_installed"] = true;
        });
        QCOMPARE(m_ui->text(QStringLiteral("nativeAppStatus")), QStringLiteral("Installed"));

        // Declined: nothing changes.
        answer(false);
        press();
        // The question may come after the click has returned, so it is waited for.
        QTRY_COMPARE(m_asked, QStringList{QStringLiteral("disableServiceQuestion")});
        // Leaves time for work to begin in spite of the "no"; without the pause the checks below
        // could pass too early.
        QTest::qWait(100);
        QCOMPARE(status(), QStringLiteral("Enabled"));
        QVERIFY(m_app->session().isMonitoring());
        QVERIFY(onTablet(companion::DEST_DIR));

        answer(true);
        // Both logs are emptied here, so that what is found in them later belongs to the removal
        // and not to the preparation above.
        sim::clearCommands();
        test::writeFile(sim::path("/sim/log/systemctl.log"), "");
        // The tablet's waits three times as long: a restart left to run in
        // the background "a second later" lands well after the restore began.
        sim::setState("sleep", "scale", "3");
        press();
        QTRY_COMPARE(status(), QStringLiteral("Disabling..."));
        waitIdle();
        QCOMPARE(status(), QString());
        const auto cmds = sim::commands();
        // Position of a command among those run. One that never ran gets cmds.size(), so a missing
        // removal of the app cannot pass as the earlier one below.
        const auto at = [&](const std::string& c) {
            return std::find(cmds.begin(), cmds.end(), c) - cmds.begin();
        };
        // Has to match the program's command letter for letter. The installed marker goes before
        // the folders.
        const std::string removeApp = std::string("rm -f ") + companion::DEST_DIR + "/" +
                                      companion::APP_INSTALLED_MARKER + " && rm -rf " + companion::DEST_DIR +
                                      " " + companion::APP_STAGING_DIR + " " + companion::APP_REPLACED_DIR;
        QVERIFY(at(removeApp) < at(std::string("systemctl stop ") + SERVICE_NAME));
        QVERIFY(!onTablet(companion::DEST_DIR));
        QCOMPARE(m_ui->status(QStringLiteral("native_app")), CardStatus::Pending);
        QCOMPARE(m_ui->text(QStringLiteral("nativeAppStatus")), QString());
        QCOMPARE(m_ui->button(QStringLiteral("nativeAppButton"))->text(), QStringLiteral("Install on Move"));
        QVERIFY(!config::flagValue(config::load(), "native_app_installed"));

        // The interface came back without XOVI before the stock library was
        // put back, and nothing restarted it after that.
        QTest::qWait(5000);
        std::vector<std::string> calls;
        std::istringstream log(test::readFile(sim::path("/sim/log/systemctl.log")));
        for (std::string line; std::getline(log, line);)
            calls.push_back(line);
        // The restore's restart, which loads the stock library, is the last.
        const auto restoreRestart = std::find(calls.rbegin(), calls.rend(), "restart xochitl");
        // The search runs backwards, and base() of its result points one past the call found. With
        // the calls "stop a", "restart xochitl", "is-active xochitl" it finds the second, and the
        // loop starts at the third, which it lets through as a mere query.
        QVERIFY(restoreRestart != calls.rend());
        for (auto call = restoreRestart.base(); call != calls.end(); ++call)
            QVERIFY2(call->starts_with("is-active") || call->find("xochitl") == std::string::npos,
                     call->c_str());
        QVERIFY(std::find(calls.begin(), calls.end(), "stop xochitl") == calls.end());
        QVERIFY(test::readFile(sim::path(LIBEPAPER_PATH)) == test::fakeLibepaper());
        SSHClient ssh{config::knownHostsFile()};
        ssh.connect(sim::host(), sim::password());
        // Asks the running interface's state, while the next check looks at the drop-in that would
        // bring XOVI back at a restart.
        QVERIFY(ssh.exec(companion::ACTIVATION_CHECK, 20).out.find("KF_XOVI_NO") != std::string::npos);
        QVERIFY(!onTablet("/run/systemd/system/xochitl.service.d/xovi.conf"));
        // The monitor waits for the tablet's interface to come back.
        QTRY_VERIFY_WITH_TIMEOUT(m_app->session().isMonitoring(), 12000);
    }

    // Disabling puts the stock library back and forgets the layout file: the
    // language row shows the tablet's language again, not the one before.
    void disablingShowsTheStockLanguageAgain()
    {
        sim::putSystemFile(LIBEPAPER_PATH, test::fakeLibepaper());
        // A record left by an earlier test would describe another library than the one just put in
        // place.
        std::filesystem::remove(sim::path(KEYMAP_RECORD_PATH));
        installServiceOnTablet();
        openAndConnect([](config::Settings& cfg) {
            cfg["service_installed"] = true;
            cfg["keyboard_mac"] = MAC;
            cfg["keyboard_name"] = "Keys";
        });
        m_ui->pickLanguage(QStringLiteral("German"));
        QTRY_COMPARE_WITH_TIMEOUT(m_ui->text(QStringLiteral("languageStatus")), QStringLiteral("Applied"),
                                  30000);
        // "Applied" alone does not say that the service button can be pressed again, and a click
        // on it while disabled would be lost.
        QTRY_VERIFY_WITH_TIMEOUT(button()->isEnabled(), 30000);

        press();
        waitIdle();
        QCOMPARE(status(), QString());
        QVERIFY(test::readFile(sim::path(LIBEPAPER_PATH)) == test::fakeLibepaper());
        QVERIFY(!onTablet(LAYOUT_FILE));
        QCOMPARE(m_ui->languageBox()->currentText(), QStringLiteral("US English"));
        // Not "Applied" any more: the layout that it spoke of is gone.
        QCOMPARE(m_ui->text(QStringLiteral("languageStatus")), QString());
        QCOMPARE(m_app->findChild<LanguageRow*>()->picture()->layoutKey(), QStringLiteral("us"));
        QCOMPARE(config::textValue(config::load(), "keyboard_layout"), std::string("us"));
    }

    // An app that is only partly there (an install that failed half-way, an
    // earlier version's folder) still has crash protection and an autostart
    // that need the service: disabling asks, and removes them too.
    void disablingWithAPartlyInstalledAppAsksAndRemovesItToo()
    {
        sim::makeAppPrerequisitesReady();
        installServiceOnTablet();
        // A folder with a manifest but without the installed marker, plus the autostart script,
        // makes the app partly installed.
        test::writeFile(sim::path(std::string(companion::DEST_DIR) + "/manifest.json"), "{}\n");
        sim::putSystemFile(companion::AUTOSTART_SCRIPT_PATH, "#!/bin/bash\n");
        // The settings say nothing of an app here, so the "Repair" button and the question must
        // come from what is found on the tablet.
        openAndConnect([](config::Settings& cfg) { cfg["service_installed"] = true; });
        QCOMPARE(m_ui->button(QStringLiteral("nativeAppButton"))->text(), QStringLiteral("Repair"));
        answer(true);
        press();
        QTRY_COMPARE(status(), QStringLiteral("Disabling..."));
        waitIdle();
        QCOMPARE(m_asked, QStringList{QStringLiteral("disableServiceQuestion")});
        QCOMPARE(status(), QString());
        for (const char* path :
             {companion::DEST_DIR, companion::AUTOSTART_SCRIPT_PATH, SERVICE_PERSISTENT_PATH})
            QVERIFY2(!onTablet(path), path);
        QCOMPARE(m_ui->button(QStringLiteral("nativeAppButton"))->text(), QStringLiteral("Install on Move"));
        QVERIFY(!m_ui->visible(QStringLiteral("nativeAppRemoveButton")));
    }

    void aFailingInstallSaysWhyAndEnablingAgainWorks()
    {
        // The mere presence of a file with the unit's name makes the simulated systemctl fail to
        // start it.
        test::writeFile(sim::path("/sim/state/systemctl/fail-start/remarkable-bt-keyboard.service"), "");
        openAndConnect();
        press();
        waitIdle();
        QVERIFY2(status().startsWith(QStringLiteral("Error: The reconnect service did not start: ")),
                 qPrintable(status()));
        // The sentence whole, then the first line of systemd's words, cut to 100.
        QVERIFY2(status().contains(QStringLiteral("Job for remarkable-bt-keyboard.service failed")),
                 qPrintable(status()));
        // systemctl's message has several lines, but the card shows one.
        QVERIFY(!status().contains(QLatin1Char('\n')));
        QCOMPARE(m_ui->status(QStringLiteral("service")), CardStatus::Error);
        QCOMPARE(button()->text(), QStringLiteral("Enable"));
        QVERIFY(m_app->session().isMonitoring());
        QVERIFY(!config::flagValue(config::load(), "service_installed"));

        std::filesystem::remove_all(sim::path("/sim/state/systemctl/fail-start"));
        // Pressed again in the same window and over the same connection, so the failure must leave
        // nothing behind that blocks a second try.
        press();
        waitIdle();
        QCOMPARE(status(), QStringLiteral("Enabled"));
    }
};

QTEST_MAIN(ServiceCardTest)
#include "service_card_sim_test.moc"
