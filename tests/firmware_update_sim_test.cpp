// Firmware updates behind the program's back, on the simulated Move, as they
// really come: every update installs another build of the display library
// (the same keymap table, other bytes around it). Each road must end with the
// tablet's interface running, the right layout in the library and on screen,
// and the saved copy the stock library of the running build. Nothing is set
// up again without the user's click.
#include "card.h"
#include "host/config.h"
#include "language/keymap_record.h"
#include "language/layout_patcher.h"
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
#include <QComboBox>
#include <QtTest>

using namespace keyferry;
namespace sim = keyferry::test::sim;

namespace {

const std::string MAC = "AA:BB:CC:00:00:09";
const std::string SECOND = "3.28.0.1";

std::string stockOf(unsigned build)
{
    return test::stockLibrary(build);
}

bool onTablet(const std::string& p)
{
    return std::filesystem::exists(sim::path(p));
}

// Whether KeyFerry's record keeps the stock table of a build.
bool keepsStockOf(unsigned build)
{
    if (!onTablet(KEYMAP_RECORD_PATH))
        return false;
    const auto record = parseKeymapRecord(test::readFile(sim::path(KEYMAP_RECORD_PATH)));
    return record.stockLibraryFor(stockOf(build)) == stockOf(build);
}

bool interfaceRuns()
{
    SSHClient ssh{config::knownHostsFile()};
    ssh.connect(sim::host(), sim::password());
    return readTruth(ssh).interfaceActive;
}

} // namespace

class FirmwareUpdateTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TempHome> m_home;
    std::unique_ptr<MainWindow> m_app;
    std::unique_ptr<test::WindowDriver> m_ui;
    std::string m_osRelease;

    void openAndConnect() { test::openAndConnect(m_app, m_ui); }

    void closeWindow()
    {
        m_ui.reset();
        m_app.reset();
    }

    // Build 1 on the first firmware, with the reconnect service when asked
    // and German switched to from the desktop; the window has seen it once.
    void germanOnTheFirstBuild(bool withService)
    {
        {
            SSHClient ssh{config::knownHostsFile()};
            ssh.connect(sim::host(), sim::password());
            if (withService) {
                install(ssh);
                saveKeyboardMac(ssh, MAC);
            }
            applyLayout(ssh, "de");
        }
        auto cfg = config::load();
        cfg["service_installed"] = withService;
        cfg["keyboard_mac"] = MAC;
        cfg["keyboard_name"] = "Keys";
        cfg["keyboard_layout"] = "German";
        config::save(cfg);
        openAndConnect();
        QVERIFY(!m_ui->visible(QStringLiteral("updateNotice")));
        closeWindow();
    }

    // What every road must end with. An empty key: the stock library, this
    // build forgotten by the record (a restore forgets it), and US English
    // on the next connection. Otherwise the build's stock library patched
    // for the key, by the rules alone, and its stock table kept.
    void expectTablet(const std::string& layoutKey, unsigned build,
                      QString shown = QStringLiteral("US English"))
    {
        const std::string stock = stockOf(build);
        const std::string live = test::readFile(sim::path(LIBEPAPER_PATH));
        if (layoutKey.empty()) {
            QVERIFY2(live == stock, ("the library is not stock on build " + std::to_string(build)).c_str());
            QVERIFY(!keepsStockOf(build));
            QVERIFY(!onTablet(LAYOUT_FILE));
        } else {
            const std::string deviation = test::patchDeviation(stock, live, layoutKey);
            QVERIFY2(deviation.empty(), ("build " + std::to_string(build) + ": " + deviation).c_str());
            QVERIFY2(keepsStockOf(build), "the record lacks this build's stock table");
            QCOMPARE(test::readFile(sim::path(LAYOUT_FILE)), layoutKey);
        }
        QVERIFY(interfaceRuns());
        if (layoutKey.empty()) {
            closeWindow();
            openAndConnect();
        }
        QCOMPARE(m_ui->languageBox()->currentText(), shown);
        QVERIFY(m_ui->text(QStringLiteral("languageStatus")) != QStringLiteral("Not active on the Move"));
    }

    // The next connection finds everything as it should be: nothing to say.
    void expectNothingToSay()
    {
        closeWindow();
        openAndConnect();
        QTest::qWait(200);
        QVERIFY(!m_ui->visible(QStringLiteral("updateNotice")));
        QVERIFY(m_ui->text(QStringLiteral("languageStatus")) != QStringLiteral("Not active on the Move"));
    }

    void pickLanguage(const QString& name)
    {
        m_ui->pickLanguage(name);
        QTRY_COMPARE_WITH_TIMEOUT(m_ui->text(QStringLiteral("languageStatus")), QStringLiteral("Applied"),
                                  60000);
    }

    void disableService()
    {
        QPushButton* button = m_ui->button(QStringLiteral("serviceButton"));
        QCOMPARE(button->text(), QStringLiteral("Disable"));
        button->click();
        QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled() && button->text() == QStringLiteral("Enable"), 60000);
        QCOMPARE(m_ui->text(QStringLiteral("serviceStatus")), QString());
    }

private slots:
    void initTestCase()
    {
        if (!sim::available())
            QSKIP("no simulated Move (run through ctest)");
        styles::configureApplication(*qApp);
        m_osRelease = test::readFile(sim::path("/etc/os-release"));
    }

    void init()
    {
        m_home = std::make_unique<test::TempHome>();
        questions::setAnswerForTests([](const QString&) { return std::optional<bool>(true); });
        SSHClient ssh{config::knownHostsFile()};
        ssh.connect(sim::host(), sim::password());
        uninstall(ssh);
        sim::putSystemFile("/etc/os-release", m_osRelease);
        sim::putSystemFile(LIBEPAPER_PATH, stockOf(1));
        for (const char* p : {KEYMAP_RECORD_PATH, BACKUP_PATH, BACKUP_RECORD_PATH, LAYOUT_FILE})
            std::filesystem::remove(sim::path(p));
    }

    void cleanup()
    {
        questions::setAnswerForTests({});
        closeWindow();
        sim::putSystemFile("/etc/os-release", m_osRelease);
        m_home.reset();
    }

    void theNoticeNamesWhatTheUpdateRemovedAndOneClickSetsItUpAgain()
    {
        germanOnTheFirstBuild(true);
        if (QTest::currentTestFailed())
            return;

        sim::simulateFirmwareUpdate(SECOND, 2);
        openAndConnect();
        QTRY_VERIFY(m_ui->visible(QStringLiteral("updateNotice")));
        QCOMPARE(m_ui->text(QStringLiteral("updateNoticeText")),
                 QStringLiteral(
                     "The Move was updated to 3.28.0.1; the keyboard service and the German layout were "
                     "removed by the update."));
        QCOMPARE(m_ui->text(QStringLiteral("languageStatus")), QStringLiteral("Not active on the Move"));
        // Nothing was set up again by itself.
        QVERIFY(!onTablet(SERVICE_PERSISTENT_PATH));
        QVERIFY(test::readFile(sim::path(LIBEPAPER_PATH)) == stockOf(2));

        m_ui->button(QStringLiteral("restoreSetupButton"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!m_ui->visible(QStringLiteral("updateNotice")), 120000);
        QVERIFY(onTablet(SERVICE_PERSISTENT_PATH));
        QCOMPARE(test::readFile(sim::path(KEYBOARD_MAC_PATH)), MAC);
        QTRY_COMPARE_WITH_TIMEOUT(m_ui->text(QStringLiteral("serviceStatus")), QStringLiteral("Enabled"),
                                  30000);
        QTRY_VERIFY_WITH_TIMEOUT(m_app->session().isMonitoring(), 10000);
        expectTablet("de", 2, QStringLiteral("German"));
        if (QTest::currentTestFailed())
            return;
        expectNothingToSay();
    }

    void aSwitchOnTheTabletAfterTheUpdateAndThenOneFromTheDesktop()
    {
        germanOnTheFirstBuild(false);
        if (QTest::currentTestFailed())
            return;
        sim::simulateFirmwareUpdate(SECOND, 2);

        // French, chosen in the on-device app, which runs on the tablet itself.
        QCOMPARE(sim::runAppTask({"layout", "fr"}), 0);
        QVERIFY(test::readFile(sim::path(LIBEPAPER_PATH)) == patchBinary(stockOf(2), "fr"));

        openAndConnect();
        QCOMPARE(m_ui->languageBox()->currentText(), QStringLiteral("French"));
        QVERIFY(!m_ui->visible(QStringLiteral("updateNotice")));
        pickLanguage(QStringLiteral("Italian"));
        expectTablet("it", 2, QStringLiteral("Italian"));
        if (QTest::currentTestFailed())
            return;

        // The stock library of this build can always be put back.
        {
            SSHClient ssh{config::knownHostsFile()};
            ssh.connect(sim::host(), sim::password());
            restoreOriginal(ssh);
        }
        expectTablet("", 2);
    }

    void aSwitchThenAnUpdateThenARestore()
    {
        germanOnTheFirstBuild(true);
        if (QTest::currentTestFailed())
            return;
        sim::simulateFirmwareUpdate(SECOND, 2);

        // The service went with the update; enabled again and then disabled,
        // its removal puts the stock library back, which here is the update's.
        openAndConnect();
        QTRY_VERIFY(m_ui->visible(QStringLiteral("updateNotice")));
        QPushButton* button = m_ui->button(QStringLiteral("serviceButton"));
        QCOMPARE(button->text(), QStringLiteral("Enable"));
        button->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_ui->text(QStringLiteral("serviceStatus")), QStringLiteral("Enabled"),
                                  60000);
        disableService();
        expectTablet("", 2);
    }

    // The update went to the other partition; after "Set Up Again" there the
    // tablet boots its first partition again (an update that fails to start
    // falls back): an older build, still German, under a newer record.
    void theOlderPartitionBootedUnderANewerRecordIsReadRightAndRestored()
    {
        germanOnTheFirstBuild(true);
        if (QTest::currentTestFailed())
            return;
        const sim::RootPartition first = sim::simulateFirmwareUpdate(SECOND, 2);
        openAndConnect();
        QTRY_VERIFY(m_ui->visible(QStringLiteral("updateNotice")));
        m_ui->button(QStringLiteral("restoreSetupButton"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!m_ui->visible(QStringLiteral("updateNotice")), 120000);
        QTRY_VERIFY_WITH_TIMEOUT(m_app->session().isMonitoring(), 10000);
        closeWindow();
        QVERIFY(keepsStockOf(2));

        sim::bootPartition(first);
        openAndConnect();
        // German is in the library of the partition that runs: nothing was lost.
        QTest::qWait(200);
        QVERIFY(!m_ui->visible(QStringLiteral("updateNotice")));
        QCOMPARE(m_ui->languageBox()->currentText(), QStringLiteral("German"));
        QVERIFY(m_ui->text(QStringLiteral("languageStatus")) != QStringLiteral("Not active on the Move"));

        // A switch patches this build, from its own stock table.
        pickLanguage(QStringLiteral("Spanish"));
        expectTablet("es", 1, QStringLiteral("Spanish"));
        if (QTest::currentTestFailed())
            return;
        disableService();
        expectTablet("", 1);
        // The other partition still runs French on its build: its stock table stays.
        QVERIFY(keepsStockOf(2));
    }

    void aRestoreOnTheOlderPartitionPutsItsOwnStockLibraryBack()
    {
        germanOnTheFirstBuild(true);
        if (QTest::currentTestFailed())
            return;
        const sim::RootPartition first = sim::simulateFirmwareUpdate(SECOND, 2);
        {
            SSHClient ssh{config::knownHostsFile()};
            ssh.connect(sim::host(), sim::password());
            install(ssh);
            applyLayout(ssh, "fr");
        }
        sim::bootPartition(first);
        openAndConnect();
        QCOMPARE(m_ui->languageBox()->currentText(), QStringLiteral("French"));
        // The layout file names French; the library that runs carries German.
        QCOMPARE(m_ui->text(QStringLiteral("languageStatus")), QStringLiteral("Not active on the Move"));
        disableService();
        QVERIFY2(test::readFile(sim::path(LIBEPAPER_PATH)) == stockOf(1), "the German library stayed");
        QVERIFY(!keepsStockOf(1));
        QVERIFY(keepsStockOf(2));
        QVERIFY(interfaceRuns());
    }
};

QTEST_MAIN(FirmwareUpdateTest)
#include "firmware_update_sim_test.moc"
