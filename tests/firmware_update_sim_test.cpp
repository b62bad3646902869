// A firmware update behind the program's back, on the simulated Move: the
// next connection says what the update removed, and one click sets it up
// again. Nothing is re-applied without that click.
#include "app.h"
#include "card.h"
#include "host/config.h"
#include "language/layout_patcher.h"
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
using Status = Card::Status;
namespace sim = keyferry::test::sim;

namespace {

const std::string MAC = "AA:BB:CC:00:00:09";

} // namespace

class FirmwareUpdateTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TempHome> m_home;
    std::unique_ptr<App> m_app;
    std::unique_ptr<test::WindowDriver> m_ui;
    std::string m_osRelease;

    void openAndConnect() { test::openAndConnect(m_app, m_ui); }

    bool onTablet(const std::string& p) const { return std::filesystem::exists(sim::path(p)); }

private slots:
    void initTestCase()
    {
        if (!sim::available())
            QSKIP("no simulated Move (run through ctest)");
        styles::configureApplication(*qApp);
        m_osRelease = test::readFile(sim::path("/etc/os-release"));
    }

    void init() { m_home = std::make_unique<test::TempHome>(); }

    void cleanup()
    {
        m_ui.reset();
        m_app.reset();
        test::writeFile(sim::path("/etc/os-release"), m_osRelease);
        m_home.reset();
    }

    void theNoticeNamesWhatTheUpdateRemovedAndOneClickSetsItUpAgain()
    {
        // Before the update: service, keyboard and German, as the program set them up.
        std::filesystem::remove(sim::path(BACKUP_PATH));
        test::writeFile(sim::path(LIBEPAPER_PATH), test::fakeLibepaper());
        {
            SSHClient ssh{config::knownHostsFile()};
            ssh.connect(sim::host(), sim::password());
            install(ssh);
            saveKeyboardMac(ssh, MAC);
            applyLayout(ssh, "de");
        }
        auto cfg = config::load();
        cfg["service_installed"] = true;
        cfg["keyboard_mac"] = MAC;
        cfg["keyboard_name"] = "Keys";
        cfg["keyboard_layout"] = "German";
        config::save(cfg);
        const std::string patched = test::readFile(sim::path(LIBEPAPER_PATH));

        // A first connection learns the firmware; nothing to say.
        openAndConnect();
        QVERIFY(!m_ui->visible(QStringLiteral("updateNotice")));
        m_ui.reset();
        m_app.reset();

        sim::simulateFirmwareUpdate("3.28.0.1", test::fakeLibepaper());
        sim::clearCommands();
        openAndConnect();
        QTRY_VERIFY(m_ui->visible(QStringLiteral("updateNotice")));
        QCOMPARE(m_ui->text(QStringLiteral("updateNoticeText")),
                 QStringLiteral(
                     "The Move was updated to 3.28.0.1; the keyboard service and the German layout were "
                     "removed by the update."));
        QCOMPARE(m_ui->text(QStringLiteral("languageStatus")), QStringLiteral("Not active on the Move"));
        // Nothing was set up again by itself.
        QVERIFY(!onTablet(SERVICE_PERSISTENT_PATH));
        QCOMPARE(test::readFile(sim::path(LIBEPAPER_PATH)), test::fakeLibepaper());

        m_ui->button(QStringLiteral("restoreSetupButton"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!m_ui->visible(QStringLiteral("updateNotice")), 120000);
        QVERIFY(onTablet(SERVICE_PERSISTENT_PATH));
        QCOMPARE(test::readFile(sim::path(KEYBOARD_MAC_PATH)), MAC);
        QCOMPARE(test::readFile(sim::path(LAYOUT_FILE)), std::string("de"));
        QCOMPARE(test::readFile(sim::path(LIBEPAPER_PATH)), patched);
        QTRY_COMPARE_WITH_TIMEOUT(m_ui->text(QStringLiteral("serviceStatus")), QStringLiteral("Enabled"),
                                  30000);
        QVERIFY(config::flagValue(config::load(), "service_installed"));
        QTRY_VERIFY_WITH_TIMEOUT(m_app->session().isMonitoring(), 10000);

        // The next connection has nothing to say.
        m_ui.reset();
        m_app.reset();
        openAndConnect();
        QTest::qWait(200);
        QVERIFY(!m_ui->visible(QStringLiteral("updateNotice")));
    }
};

QTEST_MAIN(FirmwareUpdateTest)
#include "firmware_update_sim_test.moc"
