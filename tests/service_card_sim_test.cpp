// The Bluetooth Service card against the simulated Move, driven as a user
// would: enabling with and without a saved keyboard, disabling plain and
// together with the companion app, the question, and a failing install.
#include "app.h"
#include "card.h"
#include "companion/native_app_installer.h"
#include "host/config.h"
#include "questions.h"
#include "service/service_installer.h"
#include "styles.h"
#include "tablet_session.h"

#include "support/sim.h"
#include "support/temp_home.h"
#include "support/window_on_move.h"

#include <QApplication>
#include <QtTest>

using namespace keyferry;
using Status = Card::Status;
namespace sim = keyferry::test::sim;

namespace {

const std::string MAC = "AA:BB:CC:00:00:07";

bool onTablet(const std::string& path)
{
    return std::filesystem::exists(sim::path(path));
}

} // namespace

class ServiceCardTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TempHome> home;
    std::unique_ptr<App> app;
    std::unique_ptr<test::WindowDriver> ui;
    QStringList asked;

    void openAndConnect(const std::function<void(config::Settings&)>& edit = {})
    {
        auto cfg = config::load();
        if (edit)
            edit(cfg);
        config::save(cfg);
        test::openAndConnect(app, ui);
    }

    void answer(bool yes)
    {
        questions::setAnswerForTests([this, yes](const QString& name) {
            asked << name;
            return std::optional<bool>(yes);
        });
    }

    QString status() const { return ui->text(QStringLiteral("serviceStatus")); }
    QPushButton* button() const { return ui->button(QStringLiteral("serviceButton")); }
    void press() { button()->click(); }
    void waitIdle() { QTRY_VERIFY_WITH_TIMEOUT(button()->isEnabled(), 60000); }

    void installServiceOnTablet()
    {
        SSHClient ssh{config::KNOWN_HOSTS_FILE()};
        ssh.connect(sim::host(), sim::password());
        install(ssh);
    }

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
        asked.clear();
        std::filesystem::remove_all(sim::path("/sim/state/systemctl/fail-start"));
        SSHClient ssh{config::KNOWN_HOSTS_FILE()};
        ssh.connect(sim::host(), sim::password());
        uninstall(ssh);
        std::filesystem::remove_all(sim::path(native_app_installer::DEST_DIR));
    }

    void cleanup()
    {
        questions::setAnswerForTests({});
        ui.reset();
        app.reset();
        home.reset();
    }

    void enabling_installs_the_service_and_writes_a_saved_keyboard_data()
    {
        QTest::addColumn<bool>("keyboardSaved");
        QTest::newRow("with a saved keyboard") << true;
        QTest::newRow("without one") << false;
    }

    void enabling_installs_the_service_and_writes_a_saved_keyboard()
    {
        QFETCH(bool, keyboardSaved);
        openAndConnect([&](config::Settings& cfg) {
            if (keyboardSaved)
                cfg["keyboard_mac"] = MAC;
        });
        QCOMPARE(button()->text(), QStringLiteral("Enable"));
        press();
        QCOMPARE(status(), QStringLiteral("Enabling..."));
        QCOMPARE(ui->status(QStringLiteral("service")), Status::Running);
        QVERIFY(!app->session().isMonitoring());
        waitIdle();
        QCOMPARE(status(), QStringLiteral("Enabled"));
        QCOMPARE(button()->text(), QStringLiteral("Disable"));
        QCOMPARE(ui->status(QStringLiteral("service")), Status::Done);
        QVERIFY(app->session().isMonitoring());
        QVERIFY(config::flag_value(config::load(), "service_installed"));
        QVERIFY(onTablet(SERVICE_PERSISTENT_PATH));
        if (keyboardSaved)
            QTRY_VERIFY(onTablet(KEYBOARD_MAC_PATH) && test::read_file(sim::path(KEYBOARD_MAC_PATH)) == MAC);
        else
            QVERIFY(!onTablet(KEYBOARD_MAC_PATH));
    }

    void disabling_removes_the_service_and_forgets_setup()
    {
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
        QCOMPARE(ui->status(QStringLiteral("service")), Status::Pending);
        QVERIFY(app->session().isMonitoring());
        const auto saved = config::load();
        QVERIFY(!config::flag_value(saved, "service_installed"));
        QVERIFY(!config::flag_value(saved, "setup_complete"));
        QVERIFY(!onTablet(SERVICE_PERSISTENT_PATH));
        QVERIFY(asked.isEmpty());
    }

    void disabling_with_the_app_asks_and_removes_the_app_first()
    {
        installServiceOnTablet();
        std::filesystem::create_directories(sim::path(native_app_installer::DEST_DIR));
        openAndConnect([](config::Settings& cfg) {
            cfg["service_installed"] = true;
            cfg["native_app_installed"] = true;
        });
        QCOMPARE(ui->text(QStringLiteral("nativeAppStatus")), QStringLiteral("Installed"));

        // Declined: nothing changes.
        answer(false);
        press();
        QTRY_COMPARE(asked, QStringList{QStringLiteral("disableServiceQuestion")});
        QTest::qWait(100);
        QCOMPARE(status(), QStringLiteral("Enabled"));
        QVERIFY(app->session().isMonitoring());
        QVERIFY(onTablet(native_app_installer::DEST_DIR));

        answer(true);
        sim::clear_commands();
        press();
        QTRY_COMPARE(status(), QStringLiteral("Disabling..."));
        waitIdle();
        QCOMPARE(status(), QString());
        const auto cmds = sim::commands();
        const auto at = [&](const std::string& c) {
            return std::find(cmds.begin(), cmds.end(), c) - cmds.begin();
        };
        QVERIFY(at(std::string("rm -rf ") + native_app_installer::DEST_DIR) <
                at(std::string("systemctl stop ") + SERVICE_NAME));
        QVERIFY(!onTablet(native_app_installer::DEST_DIR));
        QCOMPARE(ui->status(QStringLiteral("native_app")), Status::Pending);
        QCOMPARE(ui->text(QStringLiteral("nativeAppStatus")), QString());
        QCOMPARE(ui->button(QStringLiteral("nativeAppButton"))->text(), QStringLiteral("Install on Move"));
        QVERIFY(!config::flag_value(config::load(), "native_app_installed"));
        // The monitor waits for the tablet's interface to come back.
        QVERIFY(!app->session().isMonitoring());
        QTRY_VERIFY_WITH_TIMEOUT(app->session().isMonitoring(), 12000);
    }

    void a_failing_install_says_why_and_enabling_again_works()
    {
        test::write_file(sim::path("/sim/state/systemctl/fail-start/remarkable-bt-keyboard.service"), "");
        openAndConnect();
        press();
        waitIdle();
        QVERIFY2(status().startsWith(QStringLiteral("Error: Failed to start service: ")),
                 qPrintable(status()));
        QVERIFY(status().size() <= 7 + 100);
        QCOMPARE(ui->status(QStringLiteral("service")), Status::Error);
        QCOMPARE(button()->text(), QStringLiteral("Enable"));
        QVERIFY(app->session().isMonitoring());
        QVERIFY(!config::flag_value(config::load(), "service_installed"));

        std::filesystem::remove_all(sim::path("/sim/state/systemctl/fail-start"));
        press();
        waitIdle();
        QCOMPARE(status(), QStringLiteral("Enabled"));
    }
};

QTEST_MAIN(ServiceCardTest)
#include "service_card_sim_test.moc"
