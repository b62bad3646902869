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
    std::unique_ptr<test::TempHome> home;
    std::unique_ptr<App> app;
    std::unique_ptr<test::WindowDriver> ui;
    std::string osRelease;

    void openAndConnect() { test::openAndConnect(app, ui); }

    bool onTablet(const std::string& p) const { return std::filesystem::exists(sim::path(p)); }

private slots:
    void initTestCase()
    {
        if (!sim::available())
            QSKIP("no simulated Move (run through ctest)");
        styles::configureApplication(*qApp);
        osRelease = test::read_file(sim::path("/etc/os-release"));
    }

    void init() { home = std::make_unique<test::TempHome>(); }

    void cleanup()
    {
        ui.reset();
        app.reset();
        test::write_file(sim::path("/etc/os-release"), osRelease);
        home.reset();
    }

    void the_notice_names_what_the_update_removed_and_one_click_sets_it_up_again()
    {
        // Before the update: service, keyboard and German, as the program set them up.
        std::filesystem::remove(sim::path(BACKUP_PATH));
        test::write_file(sim::path(LIBEPAPER_PATH), test::fake_libepaper());
        {
            SSHClient ssh{config::KNOWN_HOSTS_FILE()};
            ssh.connect(sim::host(), sim::password());
            install(ssh);
            save_keyboard_mac(ssh, MAC);
            apply_layout(ssh, "de");
        }
        auto cfg = config::load();
        cfg["service_installed"] = true;
        cfg["keyboard_mac"] = MAC;
        cfg["keyboard_name"] = "Keys";
        cfg["keyboard_layout"] = "German";
        config::save(cfg);
        const std::string patched = test::read_file(sim::path(LIBEPAPER_PATH));

        // A first connection learns the firmware; nothing to say.
        openAndConnect();
        QVERIFY(!ui->visible(QStringLiteral("updateNotice")));
        ui.reset();
        app.reset();

        sim::simulate_firmware_update("3.28.0.1", test::fake_libepaper());
        sim::clear_commands();
        openAndConnect();
        QTRY_VERIFY(ui->visible(QStringLiteral("updateNotice")));
        QCOMPARE(ui->text(QStringLiteral("updateNoticeText")),
                 QStringLiteral(
                     "The Move was updated to 3.28.0.1; the keyboard service and the German layout were "
                     "removed by the update."));
        QCOMPARE(ui->text(QStringLiteral("languageStatus")), QStringLiteral("Not active on the Move"));
        // Nothing was set up again by itself.
        QVERIFY(!onTablet(SERVICE_PERSISTENT_PATH));
        QCOMPARE(test::read_file(sim::path(LIBEPAPER_PATH)), test::fake_libepaper());

        ui->button(QStringLiteral("restoreSetupButton"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!ui->visible(QStringLiteral("updateNotice")), 120000);
        QVERIFY(onTablet(SERVICE_PERSISTENT_PATH));
        QCOMPARE(test::read_file(sim::path(KEYBOARD_MAC_PATH)), MAC);
        QCOMPARE(test::read_file(sim::path(LAYOUT_FILE)), std::string("de"));
        QCOMPARE(test::read_file(sim::path(LIBEPAPER_PATH)), patched);
        QTRY_COMPARE_WITH_TIMEOUT(ui->text(QStringLiteral("serviceStatus")), QStringLiteral("Enabled"),
                                  30000);
        QVERIFY(config::flag_value(config::load(), "service_installed"));
        QTRY_VERIFY_WITH_TIMEOUT(app->session().isMonitoring(), 10000);

        // The next connection has nothing to say.
        ui.reset();
        app.reset();
        openAndConnect();
        QTest::qWait(200);
        QVERIFY(!ui->visible(QStringLiteral("updateNotice")));
    }
};

QTEST_MAIN(FirmwareUpdateTest)
#include "firmware_update_sim_test.moc"
