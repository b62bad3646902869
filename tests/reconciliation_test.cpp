// What the window makes of the tablet's real state after a connection: the
// settings follow the tablet and every card shows it. Offscreen, with the
// probe's results given directly.
#include "app.h"
#include "card.h"
#include "device_state_sync.h"
#include "host/config.h"
#include "probe/device_probe.h"
#include "styles.h"

#include "support/temp_home.h"
#include "support/window_driver.h"

#include <QApplication>
#include <QtTest>

using namespace keyferry;
using Status = Card::Status;

Q_DECLARE_METATYPE(keyferry::Card::Status)

namespace {

const std::string MAC = "AA:BB:CC:DD:EE:01";
const std::string OTHER = "AA:BB:CC:DD:EE:02";

DeviceState reached()
{
    DeviceState state;
    state.reached = true;
    state.layout_read = true;
    state.layout_key = "us";
    return state;
}

} // namespace

class ReconciliationTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TempHome> home;
    std::unique_ptr<App> app;
    std::unique_ptr<test::WindowDriver> ui;

    void openWith(const std::function<void(config::Settings&)>& edit)
    {
        auto cfg = config::load();
        edit(cfg);
        config::save(cfg);
        app = std::make_unique<App>();
        app->show();
        QVERIFY(QTest::qWaitForWindowExposed(app.get()));
        ui = std::make_unique<test::WindowDriver>(*app);
    }

    void apply(const DeviceState& state) { app->findChild<DeviceStateSync*>()->applyProbeResult(state); }

private slots:
    void initTestCase() { styles::configureApplication(*qApp); }
    void init() { home = std::make_unique<test::TempHome>(); }
    void cleanup()
    {
        ui.reset();
        app.reset();
        home.reset();
    }

    void the_service_card_follows_the_tablet_data()
    {
        QTest::addColumn<bool>("onTablet");
        QTest::addColumn<bool>("remembered");
        QTest::addColumn<Status>("dot");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("button");
        QTest::newRow("both") << true << true << Status::Done << "Enabled"
                              << "Disable";
        QTest::newRow("only on the tablet") << true << false << Status::Done << "Enabled"
                                            << "Disable";
        QTest::newRow("gone from the tablet")
            << false << true << Status::Error << "Bluetooth Service was disabled"
            << "Enable";
        QTest::newRow("neither") << false << false << Status::Pending << ""
                                 << "Enable";
    }

    void the_service_card_follows_the_tablet()
    {
        QFETCH(bool, onTablet);
        QFETCH(bool, remembered);
        QFETCH(Status, dot);
        QFETCH(QString, status);
        QFETCH(QString, button);
        openWith([&](config::Settings& cfg) { cfg["service_installed"] = remembered; });
        DeviceState state = reached();
        state.service_installed = onTablet;
        apply(state);
        QCOMPARE(ui->status(QStringLiteral("service")), dot);
        QCOMPARE(ui->text(QStringLiteral("serviceStatus")), status);
        QCOMPARE(ui->button(QStringLiteral("serviceButton"))->text(), button);
        QCOMPARE(config::flag_value(config::load(), "service_installed"), onTablet);
    }

    void the_keyboard_follows_the_tablet_data()
    {
        QTest::addColumn<QString>("savedMac");
        QTest::addColumn<QString>("savedName");
        QTest::addColumn<QString>("tabletMac");
        QTest::addColumn<QString>("tabletName");
        QTest::addColumn<bool>("paired");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("mac");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Status>("dot");
        QTest::addColumn<QString>("status");
        const QString mac = QString::fromStdString(MAC), other = QString::fromStdString(OTHER);
        QTest::newRow("another keyboard, paired") << mac << "Keys" << other << "K380" << true << true << other
                                                  << "K380" << Status::Done << "Connected";
        QTest::newRow("another keyboard, not paired")
            << mac << "Keys" << other << "Keys" << false << false << other << "Keys" << Status::Running
            << "Not connected";
        QTest::newRow("same keyboard, new name") << mac << "Keys" << mac << "Keys 2" << true << false << mac
                                                 << "Keys 2" << Status::Running << "Paired but not connected";
        QTest::newRow("case differs only") << mac.toLower() << "Keys" << mac << "Keys" << true << true
                                           << mac.toLower() << "Keys" << Status::Done << "Connected";
        QTest::newRow("none on the tablet") << mac << "Keys"
                                            << ""
                                            << "" << false << false << ""
                                            << "" << Status::Pending << "";
        QTest::newRow("none anywhere") << ""
                                       << ""
                                       << ""
                                       << "" << false << false << ""
                                       << "" << Status::Pending << "";
    }

    void the_keyboard_follows_the_tablet()
    {
        QFETCH(QString, savedMac);
        QFETCH(QString, savedName);
        QFETCH(QString, tabletMac);
        QFETCH(QString, tabletName);
        QFETCH(bool, paired);
        QFETCH(bool, connected);
        QFETCH(QString, mac);
        QFETCH(QString, name);
        QFETCH(Status, dot);
        QFETCH(QString, status);
        openWith([&](config::Settings& cfg) {
            cfg["keyboard_mac"] = savedMac.toStdString();
            cfg["keyboard_name"] = savedName.toStdString();
        });
        DeviceState state = reached();
        state.keyboard_mac = tabletMac.toStdString();
        state.keyboard_name = tabletName.toStdString();
        state.keyboard_paired = paired;
        state.keyboard_connected = connected;
        apply(state);
        const auto saved = config::load();
        QCOMPARE(QString::fromStdString(config::text_value(saved, "keyboard_mac")), mac);
        QCOMPARE(QString::fromStdString(config::text_value(saved, "keyboard_name")), name);
        QCOMPARE(ui->status(QStringLiteral("keyboard")), dot);
        QCOMPARE(ui->visible(QStringLiteral("savedKeyboardPage")), !mac.isEmpty());
        if (!mac.isEmpty()) {
            QCOMPARE(ui->text(QStringLiteral("keyboardName")), name);
            QCOMPARE(ui->text(QStringLiteral("keyboardStatus")), status);
        }
    }

    void the_app_card_and_the_language_follow_the_tablet_data()
    {
        QTest::addColumn<bool>("appOnTablet");
        QTest::addColumn<QString>("layoutKey");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("languageStatus");
        QTest::newRow("app, German") << true << "de" << true << "German"
                                     << "";
        QTest::newRow("no app, no layout file") << false << "us" << true << "US English"
                                                << "";
        QTest::newRow("unknown key") << false << "xx" << true << "US English"
                                     << "";
        QTest::newRow("German lost by an update") << false << "de" << false << "German"
                                                  << "Not active on the Move";
    }

    void the_app_card_and_the_language_follow_the_tablet()
    {
        QFETCH(bool, appOnTablet);
        QFETCH(QString, layoutKey);
        QFETCH(bool, active);
        QFETCH(QString, language);
        QFETCH(QString, languageStatus);
        openWith([&](config::Settings& cfg) {
            cfg["keyboard_mac"] = MAC;
            cfg["keyboard_layout"] = "French";
        });
        DeviceState state = reached();
        state.keyboard_mac = MAC;
        state.native_app_installed = appOnTablet;
        state.layout_key = layoutKey.toStdString();
        state.layout_active = active;
        apply(state);
        QCOMPARE(ui->status(QStringLiteral("native_app")), appOnTablet ? Status::Done : Status::Pending);
        QCOMPARE(ui->text(QStringLiteral("nativeAppStatus")),
                 appOnTablet ? QStringLiteral("Installed") : QString());
        QCOMPARE(ui->button(QStringLiteral("nativeAppButton"))->text(),
                 appOnTablet ? QStringLiteral("Uninstall") : QStringLiteral("Install on Move"));
        QCOMPARE(ui->languageBox()->currentText(), language);
        QCOMPARE(QString::fromStdString(config::text_value(config::load(), "keyboard_layout")), language);
        QCOMPARE(ui->text(QStringLiteral("languageStatus")), languageStatus);
    }

    void nothing_changed_means_the_settings_file_is_not_written()
    {
        openWith([](config::Settings& cfg) {
            cfg["keyboard_mac"] = MAC;
            cfg["keyboard_name"] = "Keys";
        });
        const auto before = std::filesystem::last_write_time(config::CONFIG_FILE());
        const std::string content = test::read_file(config::CONFIG_FILE());
        DeviceState state = reached();
        state.keyboard_mac = MAC;
        state.keyboard_name = "Keys";
        state.native_app_installed = true; // kept for the next save, not written for itself
        apply(state);
        QCOMPARE(test::read_file(config::CONFIG_FILE()), content);
        QCOMPARE(std::filesystem::last_write_time(config::CONFIG_FILE()), before);
    }

    void a_tablet_that_stopped_answering_changes_no_setting()
    {
        openWith([](config::Settings& cfg) {
            cfg["service_installed"] = true;
            cfg["keyboard_mac"] = MAC;
        });
        const std::string content = test::read_file(config::CONFIG_FILE());
        DeviceState state; // every step failed
        apply(state);
        QCOMPARE(test::read_file(config::CONFIG_FILE()), content);
        QVERIFY(ui->text(QStringLiteral("serviceStatus")) !=
                QStringLiteral("Bluetooth Service was disabled"));
        QVERIFY(ui->visible(QStringLiteral("savedKeyboardPage")));
    }
};

QTEST_MAIN(ReconciliationTest)
#include "reconciliation_test.moc"
