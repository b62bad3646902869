// The Native App card against the simulated Move, driven as a user would:
// the questions, every progress message, the outcome and the link monitor.
#include "card.h"
#include "companion/native_app_installer.h"
#include "host/config.h"
#include "main_window.h"
#include "native_app_card.h"
#include "operations/device_texts.h"
#include "operations/operation.h"
#include "questions.h"
#include "saved_settings.h"
#include "styles.h"
#include "tablet_session.h"

#include "support/sim.h"
#include "support/temp_home.h"
#include "support/window_on_move.h"

#include <QApplication>
#include <QProgressBar>
#include <QSignalSpy>
#include <QtTest>

using namespace keyferry;
using CardStatus = Card::Status;
namespace sim = keyferry::test::sim;
namespace app_installer = keyferry::companion;

namespace {

// Compared as exact text in the install test's list of shown steps, so a change of wording or of
// the dash in the program has to be made here too.
const QString REBUILDING =
    QStringLiteral("Rebuilding interface resources (~1-2 min; screen will flicker \u2014 please wait)...");

} // namespace

// Each test prepares the simulated tablet and the saved settings, calls openAndConnect(), then
// clicks real buttons and waits for the card to change. The tablet is shared by all tests, so
// init() strips the app from it before every one.
class NativeAppCardTest : public QObject {
    Q_OBJECT

private:
    // Declared first so that it is destroyed last, the same order that cleanup() follows by hand:
    // the driver, the window, then the home folder that holds their settings.
    std::unique_ptr<test::TempHome> m_home;
    std::unique_ptr<MainWindow> m_app;
    std::unique_ptr<test::WindowDriver> m_ui;
    // Names of the questions in the order asked. Nothing clears it within a test, so a test that
    // installs and then uninstalls finds both names here.
    QStringList m_asked;
    QStringList m_shown;

    // Call this after the test has put its settings and tablet files in place, because the tests
    // read the card's state directly after it. Progress is connected per operation, since each
    // operation is an object of its own.
    void openAndConnect()
    {
        test::openAndConnect(m_app, m_ui);
        // Every message the status line shows, in order.
        connect(&m_app->session(), &TabletSession::currentOperationChanged, this,
                [this](Operation* operation) {
                    // The signal can also carry null, which leaves nothing to connect to.
                    if (operation)
                        connect(operation, &Operation::progress, this,
                                [this](const Status& step) { m_shown << statusText(step); });
                });
    }

    // Answers every question with `yes`, recording which were asked.
    void answer(bool yes)
    {
        // The handler stays in force for later questions too and captures this object, which is
        // why cleanup() replaces it with an empty one.
        questions::setAnswerForTests([this, yes](const QString& name) {
            m_asked << name;
            return std::optional<bool>(yes);
        });
    }

    QString status() const { return m_ui->text(QStringLiteral("nativeAppStatus")); }
    QPushButton* button() const { return m_ui->button(QStringLiteral("nativeAppButton")); }

    // Takes both drop-in folders away whole, whereas the app's own uninstall keeps foreign files
    // in the emergency one. The writable object has to live until the loop ends, because some of
    // these paths lie on the read-only root.
    void removeAppFromTablet()
    {
        const sim::WritableSystem writable;
        for (const char* p : {app_installer::DEST_DIR, app_installer::WATCHDOG_DROPIN_DIR,
                              app_installer::EMERGENCY_DROPIN_DIR, app_installer::AUTOSTART_SERVICE_PATH,
                              app_installer::AUTOSTART_SYMLINK_PATH, app_installer::AUTOSTART_SCRIPT_PATH})
            sim::removeAll(p);
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase() makes Qt Test pass over the remaining test functions as well.
        if (!sim::available())
            QSKIP("no simulated Move (run through ctest)");
        styles::configureApplication(*qApp);
    }

    // Runs before every test function and every data row. The new home means no saved flag from an
    // earlier test, and the ready prerequisites mean an install shows no steps for fetching tools.
    void init()
    {
        m_home = std::make_unique<test::TempHome>();
        m_asked.clear();
        m_shown.clear();
        removeAppFromTablet();
        sim::makeAppPrerequisitesReady();
    }

    // Qt Test calls this after a failed test too. A failing QCOMPARE returns from the test
    // function at once, so teardown placed at the end of a test would be missed.
    void cleanup()
    {
        questions::setAnswerForTests({});
        m_ui.reset();
        m_app.reset();
        sim::restoreRealWaits();
        m_home.reset();
    }

    void decliningEitherQuestionChangesNothing_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::newRow("install") << false;
        QTest::newRow("uninstall") << true;
    }

    // The saved flag and the files on the tablet are made to agree before the window opens, so the
    // card starts as Installed in one row and as not installed in the other.
    void decliningEitherQuestionChangesNothing()
    {
        QFETCH(bool, installed);
        auto cfg = config::load();
        cfg["native_app_installed"] = installed;
        config::save(cfg);
        if (installed)
            sim::placeInstalledApp();
        openAndConnect();
        // Read after connecting, so the comparison at the end covers the declined click and
        // nothing that happened while the window opened.
        const std::string before = test::readFile(config::configFile());
        answer(false);
        sim::clearCommands();
        button()->click();
        QTRY_COMPARE(m_asked.size(), 1);
        QCOMPARE(m_asked.first(), installed ? QStringLiteral("uninstallNativeAppQuestion")
                                            : QStringLiteral("installNativeAppQuestion"));
        // Lets the event loop run for a moment. An operation started in spite of the refusal would
        // show by then, while an immediate check could pass too early.
        QTest::qWait(100);
        QCOMPARE(status(), installed ? QStringLiteral("Installed") : QString());
        QCOMPARE(m_ui->status(QStringLiteral("native_app")),
                 installed ? CardStatus::Done : CardStatus::Pending);
        QVERIFY(m_app->session().isMonitoring());
        QVERIFY(!m_app->session().isBusy());
        QCOMPARE(test::readFile(config::configFile()), before);
    }

    // Goes through one full cycle on the same window: install, the delayed return of the link
    // monitor, then uninstall with the same button.
    void anInstallShowsEveryStepThenInstalledAndAnUninstallUndoesIt()
    {
        openAndConnect();
        answer(true);
        // Both spies exist before the click, so they also catch signals sent during it.
        QSignalSpy monitoring(&m_app->session(), &TabletSession::monitoringChanged);
        QSignalSpy statuses(m_ui->find<NativeAppCard>(QStringLiteral("card_native_app")),
                            &NativeAppCard::statusTextChanged);
        button()->click();
        // The install shows "Starting..." first; the steps follow at once.
        QTRY_VERIFY(!statuses.isEmpty());
        // Taken from the spy and not from the label, which may already show the next step when
        // this line runs.
        QCOMPARE(statuses.first().first().toString(), QStringLiteral("Starting..."));
        QCOMPARE(m_ui->status(QStringLiteral("native_app")), CardStatus::Running);
        QVERIFY(!button()->isEnabled());
        QVERIFY(m_ui->find<QProgressBar>(QStringLiteral("nativeAppBusy"))->isVisible());
        QVERIFY(!m_app->session().isMonitoring());

        QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Installed"), 240000);
        // The whole list is compared, so a repeated, missing or reordered step fails as well as a
        // wrong text.
        QCOMPARE(m_shown,
                 (QStringList{QStringLiteral("Checking prerequisites..."),
                              QStringLiteral("Updating components for current firmware..."),
                              QStringLiteral("Restoring system modifications..."),
                              QStringLiteral("Uploading app files..."),
                              QStringLiteral("Installing crash protection..."),
                              QStringLiteral("Setting up boot autostart..."), REBUILDING,
                              QStringLiteral("Activating KeyFerry..."), QStringLiteral("Install complete")}));
        QCOMPARE(m_ui->status(QStringLiteral("native_app")), CardStatus::Done);
        QCOMPARE(button()->text(), QStringLiteral("Uninstall"));
        QVERIFY(button()->isEnabled());
        QVERIFY(!m_ui->find<QProgressBar>(QStringLiteral("nativeAppBusy"))->isVisible());
        QVERIFY(config::flagValue(config::load(), "native_app_installed"));
        QVERIFY(std::filesystem::exists(sim::path(std::string(app_installer::DEST_DIR) + "/resources.rcc")));

        // The monitor comes back 8 seconds later, not at once.
        QVERIFY(!m_app->session().isMonitoring());
        // Drops the change recorded when the install stopped the monitor, so the next entry is its
        // return. Waiting 6 seconds and then at most 5 more accepts a return between about 6 and
        // 11 seconds, which brackets the 8.
        monitoring.clear();
        QTest::qWait(6000);
        QVERIFY2(monitoring.isEmpty(), "the link monitor came back before its delay");
        QTRY_VERIFY_WITH_TIMEOUT(!monitoring.isEmpty(), 5000);
        QCOMPARE(monitoring.first().first().toBool(), true);
        QCOMPARE(m_app->session().state(), TabletSession::State::Connected);

        m_shown.clear();
        button()->click();
        // Waits for the button and not the status, because a finished uninstall leaves the status
        // line empty.
        QTRY_COMPARE_WITH_TIMEOUT(button()->text(), QStringLiteral("Install on Move"), 60000);
        QCOMPARE(m_asked, (QStringList{QStringLiteral("installNativeAppQuestion"),
                                       QStringLiteral("uninstallNativeAppQuestion")}));
        QCOMPARE(m_shown, (QStringList{QStringLiteral("Removing app files..."),
                                       QStringLiteral("Removing crash protection..."),
                                       QStringLiteral("Removing boot autostart..."),
                                       QStringLiteral("Restarting Move interface..."),
                                       QStringLiteral("Uninstall complete")}));
        QCOMPARE(status(), QString());
        QCOMPARE(m_ui->status(QStringLiteral("native_app")), CardStatus::Pending);
        QVERIFY(!config::flagValue(config::load(), "native_app_installed"));
        QVERIFY(!std::filesystem::exists(sim::path(app_installer::DEST_DIR)));
    }

    // What an install cut short, a failed one or an earlier version leaves:
    // the card says so and offers both ways out, each of which works.
    void aPartlyInstalledAppOffersRepairAndRemove_data()
    {
        QTest::addColumn<QString>("left");
        QTest::newRow("an earlier version's folder") << QString::fromLatin1(app_installer::DEST_DIR);
        QTest::newRow("crash protection alone") << QString::fromLatin1(app_installer::WATCHDOG_DROPIN_PATH);
        QTest::newRow("the autostart alone") << QString::fromLatin1(app_installer::AUTOSTART_SCRIPT_PATH);
    }

    // The saved settings hold no installed flag here, so the card can learn of the partial install
    // only from the tablet's files.
    void aPartlyInstalledAppOffersRepairAndRemove()
    {
        QFETCH(QString, left);
        const std::string path = left.toStdString();
        // The first row names a folder, so a file is put inside it, giving DEST_DIR/manifest.json.
        // The other rows name files and are written as they stand.
        sim::putSystemFile(path == app_installer::DEST_DIR ? path + "/manifest.json" : path, "old\n");
        openAndConnect();
        QCOMPARE(status(), QStringLiteral("Only partly installed: repair or remove it"));
        QCOMPARE(m_ui->status(QStringLiteral("native_app")), CardStatus::Error);
        QCOMPARE(button()->text(), QStringLiteral("Repair"));
        QVERIFY(m_ui->visible(QStringLiteral("nativeAppRemoveButton")));

        answer(true);
        m_ui->button(QStringLiteral("nativeAppRemoveButton"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(button()->text(), QStringLiteral("Install on Move"), 60000);
        QCOMPARE(m_asked, QStringList{QStringLiteral("uninstallNativeAppQuestion")});
        QCOMPARE(m_ui->status(QStringLiteral("native_app")), CardStatus::Pending);
        QVERIFY(!m_ui->visible(QStringLiteral("nativeAppRemoveButton")));
        QVERIFY(!std::filesystem::exists(sim::path(path)));
    }

    void anInstallThatFailsAtActivationOffersRepairAndRemove()
    {
        // Makes the simulated start of XOVI leave the interface without it, so the install gets
        // through its file steps and fails at the activation check. It is cleared again before the
        // repair, which needs a working start.
        sim::setState("xovi", "start", "no-preload");
        openAndConnect();
        answer(true);
        button()->click();
        QTRY_VERIFY_WITH_TIMEOUT(status().startsWith(QStringLiteral("Error: XOVI didn't activate")), 240000);
        sim::clearState("xovi", "start");
        QCOMPARE(m_ui->status(QStringLiteral("native_app")), CardStatus::Error);
        // Crash protection and the autostart are in place: the card offers both ways on.
        QVERIFY(std::filesystem::exists(sim::path(app_installer::AUTOSTART_SCRIPT_PATH)));
        QCOMPARE(button()->text(), QStringLiteral("Repair"));
        QVERIFY(m_ui->visible(QStringLiteral("nativeAppRemoveButton")));
        QVERIFY(!config::flagValue(config::load(), "native_app_installed"));

        // click() does nothing on a disabled button, so the repair has to wait until the card
        // accepts input again.
        QTRY_VERIFY_WITH_TIMEOUT(button()->isEnabled(), 15000);
        button()->click(); // repair
        QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Installed"), 240000);
        QCOMPARE(button()->text(), QStringLiteral("Uninstall"));
        QVERIFY(!m_ui->visible(QStringLiteral("nativeAppRemoveButton")));
    }

    void aRefusedFirmwareShowsTheErrorCutAndTheMonitorComesBackAtOnce()
    {
        // Sets the answer of the simulated compatibility check. The file is deleted once the
        // refusal has been seen, so that later installs are not refused too.
        test::writeFile(sim::path("/sim/state/vellum/check-os"), "xovi: incompatible\n");
        openAndConnect();
        answer(true);
        button()->click();
        QTRY_VERIFY_WITH_TIMEOUT(status().startsWith(QStringLiteral("Error: ")), 60000);
        std::filesystem::remove(sim::path("/sim/state/vellum/check-os"));
        const QString version = QString::fromStdString(test::readFile(sim::path("/etc/os-release")))
                                    .section(QStringLiteral("IMG_VERSION="), 1)
                                    .section(QLatin1Char('\n'), 0, 0)
                                    .remove(QLatin1Char('"'));
        const QString full =
            QStringLiteral("XOVI/AppLoad don't support firmware %1 yet, so the on-device app can't "
                           "be installed safely right now.")
                .arg(version);
        QCOMPARE(status(), QStringLiteral("Error: ") + full.left(100));
        QCOMPARE(m_ui->status(QStringLiteral("native_app")), CardStatus::Error);
        // Still Install and not Repair, because the refusal comes before any of the app's files
        // reach the tablet.
        QCOMPARE(button()->text(), QStringLiteral("Install on Move"));
        QVERIFY(button()->isEnabled());
        QVERIFY(m_app->session().isMonitoring());
        QVERIFY(!config::flagValue(config::load(), "native_app_installed"));
    }
};

// Creates the QApplication that qApp refers to and runs the private slots. The .moc include below
// it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(NativeAppCardTest)
#include "native_app_card_sim_test.moc"
