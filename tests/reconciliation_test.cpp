// What the window makes of the tablet's real state after a connection: the
// settings follow the tablet and every card shows it. Offscreen, connected
// to a stand-in tablet, with the probe's results given to the model directly.
#include "card.h"
#include "host/config.h"
#include "main_window.h"
#include "probe/device_probe.h"
#include "styles.h"
#include "tablet_model.h"
#include "tablet_session.h"

#include "support/fake_transport.h"
#include "support/temp_home.h"
#include "support/window_driver.h"

#include <QApplication>
#include <QtTest>

using namespace keyferry;
using CardStatus = Card::Status;

// Lets QTest::addColumn and QFETCH carry the status as a column type. It has to stand outside any
// namespace and before the first use.
Q_DECLARE_METATYPE(keyferry::Card::Status)

namespace {

const std::string MAC = "AA:BB:CC:DD:EE:01";
const std::string OTHER = "AA:BB:CC:DD:EE:02";

// A probe in which every part was read and the layout is us. Tests add what was found on top. The
// Read flags matter because they separate "not on the tablet" from "could not be read", which the
// window treats differently.
DeviceState allRead()
{
    DeviceState state;
    state.serviceRead = state.keyboardRead = state.firmwareRead = state.nativeAppRead = true;
    state.layoutRead = true;
    state.layoutKey = "us";
    return state;
}

} // namespace

// Each test saves settings, opens a window on them and connects it to the fake tablet with
// openWith(), hands the model a made-up probe result with apply(), then compares the cards and the
// settings file with what is expected. Tests that have a _data function run once for each of its
// rows.
class ReconciliationTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TempHome> m_home;
    std::unique_ptr<MainWindow> m_app;
    std::unique_ptr<test::WindowDriver> m_ui;
    std::shared_ptr<test::FakeTransport> m_link;

    // The edit is saved before the window is made, so the window starts out with these settings as
    // the ones it remembers.
    void openWith(const std::function<void(config::Settings&)>& edit)
    {
        auto cfg = config::load();
        edit(cfg);
        config::save(cfg);
        // The test keeps its own share of the transport, so that it can hold and release commands
        // while the window uses it.
        m_link = std::make_shared<test::FakeTransport>();
        m_app = std::make_unique<MainWindow>(m_link);
        m_app->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_app.get()));
        m_ui = std::make_unique<test::WindowDriver>(*m_app);
        // The probe of the connection waits: the test gives its answer.
        m_link->hold("systemctl is-active");
        // The hold is already set at this point, so the probe that follows the connection cannot
        // slip past it.
        m_app->session().connectToTablet(QStringLiteral("10.11.99.1"), QStringLiteral("pw"));
        QTRY_COMPARE(m_app->session().state(), TabletSession::State::Connected);
        // Waiting until the probe is caught makes sure that the state given by apply() is the
        // first result the model sees, and that no answer from the fake tablet overwrites it.
        QTRY_VERIFY(m_link->holding());
    }

    // The address is the one openWith() connected to, so the result belongs to the current
    // connection.
    void apply(const DeviceState& state) { m_app->model().applyProbe(state, QStringLiteral("10.11.99.1")); }

private slots:
    void initTestCase() { styles::configureApplication(*qApp); }
    // Qt Test calls init and cleanup around every data row, so settings saved by one row do not
    // reach the next.
    void init() { m_home = std::make_unique<test::TempHome>(); }
    void cleanup()
    {
        // The probe held by openWith() is let go before the window is taken down. The link is null
        // when no test has opened a window yet.
        if (m_link)
            m_link->release();
        // The driver refers to the window, so it goes first. The home goes last, after the window
        // whose settings live in it.
        m_ui.reset();
        m_app.reset();
        m_home.reset();
    }

    // All four combinations of what the tablet has and what the settings remember. With the
    // service on the tablet the memory makes no difference; without it, a remembered service is
    // shown as an error and one never known as pending.
    void theServiceCardFollowsTheTablet_data()
    {
        QTest::addColumn<bool>("onTablet");
        QTest::addColumn<bool>("remembered");
        QTest::addColumn<CardStatus>("dot");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("button");
        QTest::newRow("both") << true << true << CardStatus::Done << "Enabled"
                              << "Disable";
        QTest::newRow("only on the tablet") << true << false << CardStatus::Done << "Enabled"
                                            << "Disable";
        QTest::newRow("gone from the tablet")
            << false << true << CardStatus::Error << "Bluetooth Service was disabled"
            << "Enable";
        QTest::newRow("neither") << false << false << CardStatus::Pending << ""
                                 << "Enable";
    }

    void theServiceCardFollowsTheTablet()
    {
        QFETCH(bool, onTablet);
        QFETCH(bool, remembered);
        QFETCH(CardStatus, dot);
        QFETCH(QString, status);
        QFETCH(QString, button);
        openWith([&](config::Settings& cfg) { cfg["service_installed"] = remembered; });
        DeviceState state = allRead();
        state.serviceInstalled = onTablet;
        apply(state);
        QCOMPARE(m_ui->status(QStringLiteral("service")), dot);
        QCOMPARE(m_ui->text(QStringLiteral("serviceStatus")), status);
        QCOMPARE(m_ui->button(QStringLiteral("serviceButton"))->text(), button);
        // The setting ends up equal to the tablet in each row: in "gone from the tablet" it starts
        // as true and is false afterwards.
        QCOMPARE(config::flagValue(config::load(), "service_installed"), onTablet);
    }

    // Columns run in three groups: what the settings hold, what the tablet reports, and what the
    // card and the settings should show afterwards.
    void theKeyboardFollowsTheTablet_data()
    {
        QTest::addColumn<QString>("savedMac");
        QTest::addColumn<QString>("savedName");
        QTest::addColumn<QString>("tabletMac");
        QTest::addColumn<QString>("tabletName");
        QTest::addColumn<bool>("paired");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("mac");
        QTest::addColumn<QString>("name");
        QTest::addColumn<CardStatus>("dot");
        QTest::addColumn<QString>("status");
        const QString mac = QString::fromStdString(MAC), other = QString::fromStdString(OTHER);
        QTest::newRow("another keyboard, paired") << mac << "Keys" << other << "K380" << true << true << other
                                                  << "K380" << CardStatus::Done << "Connected";
        // Without a connection the dot is Running whether or not the keyboard is paired; pairing
        // changes only the text, as the next row shows.
        QTest::newRow("another keyboard, not paired")
            << mac << "Keys" << other << "Keys" << false << false << other << "Keys" << CardStatus::Running
            << "Not connected";
        QTest::newRow("same keyboard, new name")
            << mac << "Keys" << mac << "Keys 2" << true << false << mac << "Keys 2" << CardStatus::Running
            << "Paired but not connected";
        // Addresses are compared without regard to case. The expected address is the lower-case
        // one, so the saved spelling stays and is not replaced by the tablet's.
        QTest::newRow("case differs only") << mac.toLower() << "Keys" << mac << "Keys" << true << true
                                           << mac.toLower() << "Keys" << CardStatus::Done << "Connected";
        // With no address on either side the saved keyboard page is hidden, so the test does not
        // compare the status text of this row.
        QTest::newRow("none anywhere") << ""
                                       << ""
                                       << ""
                                       << "" << false << false << ""
                                       << "" << CardStatus::Pending << "";
    }

    void theKeyboardFollowsTheTablet()
    {
        QFETCH(QString, savedMac);
        QFETCH(QString, savedName);
        QFETCH(QString, tabletMac);
        QFETCH(QString, tabletName);
        QFETCH(bool, paired);
        QFETCH(bool, connected);
        QFETCH(QString, mac);
        QFETCH(QString, name);
        QFETCH(CardStatus, dot);
        QFETCH(QString, status);
        openWith([&](config::Settings& cfg) {
            cfg["keyboard_mac"] = savedMac.toStdString();
            cfg["keyboard_name"] = savedName.toStdString();
        });
        DeviceState state = allRead();
        state.keyboardMac = tabletMac.toStdString();
        state.keyboardName = tabletName.toStdString();
        state.keyboardPaired = paired;
        state.keyboardConnected = connected;
        apply(state);
        // Read again from the file, so the checks see what was really saved and not just what the
        // window shows.
        const auto saved = config::load();
        QCOMPARE(QString::fromStdString(config::textValue(saved, "keyboard_mac")), mac);
        QCOMPARE(QString::fromStdString(config::textValue(saved, "keyboard_name")), name);
        QCOMPARE(m_ui->status(QStringLiteral("keyboard")), dot);
        QCOMPARE(m_ui->visible(QStringLiteral("savedKeyboardPage")), !mac.isEmpty());
        // The name and status labels belong to the page of a saved keyboard, so they are compared
        // only when there is one.
        if (!mac.isEmpty()) {
            QCOMPARE(m_ui->text(QStringLiteral("keyboardName")), name);
            QCOMPARE(m_ui->text(QStringLiteral("keyboardStatus")), status);
        }
    }

    // The app and the language are independent parts that share one table. Each row gives the
    // layout key the tablet reports, whether it is active there, and the language the window
    // should then show.
    void theAppCardAndTheLanguageFollowTheTablet_data()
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
        // A key that is not in the catalog falls back to US English, and the settings get us, not
        // xx.
        QTest::newRow("unknown key") << false << "xx" << true << "US English"
                                     << "";
        // An inactive layout is still the chosen one: German stays selected and is saved as de,
        // and only the status line tells that the tablet does not use it.
        QTest::newRow("German lost by an update") << false << "de" << false << "German"
                                                  << "Not active on the Move";
    }

    void theAppCardAndTheLanguageFollowTheTablet()
    {
        QFETCH(bool, appOnTablet);
        QFETCH(QString, layoutKey);
        QFETCH(bool, active);
        QFETCH(QString, language);
        QFETCH(QString, languageStatus);
        // The settings start with fr, which no row expects, so a language that was simply left
        // alone cannot pass.
        openWith([&](config::Settings& cfg) {
            cfg["keyboard_mac"] = MAC;
            cfg["keyboard_layout"] = "fr";
        });
        DeviceState state = allRead();
        state.keyboardMac = MAC;
        state.nativeAppInstalled = appOnTablet;
        state.layoutKey = layoutKey.toStdString();
        state.layoutActive = active;
        apply(state);
        QCOMPARE(m_ui->status(QStringLiteral("native_app")),
                 appOnTablet ? CardStatus::Done : CardStatus::Pending);
        QCOMPARE(m_ui->text(QStringLiteral("nativeAppStatus")),
                 appOnTablet ? QStringLiteral("Installed") : QString());
        QCOMPARE(m_ui->button(QStringLiteral("nativeAppButton"))->text(),
                 appOnTablet ? QStringLiteral("Uninstall") : QStringLiteral("Install on Move"));
        QCOMPARE(m_ui->languageBox()->currentText(), language);
        // The settings name the language by its key.
        const QString stored = layoutKey == QStringLiteral("xx") ? QStringLiteral("us") : layoutKey;
        // Each row replaces the saved fr: the first gives de, and the row with xx gives us.
        QCOMPARE(QString::fromStdString(config::textValue(config::load(), "keyboard_layout")), stored);
        QCOMPARE(m_ui->text(QStringLiteral("languageStatus")), languageStatus);
    }

    void nothingChangedMeansTheSettingsFileIsNotWritten()
    {
        openWith([](config::Settings& cfg) {
            cfg["keyboard_mac"] = MAC;
            cfg["keyboard_name"] = "Keys";
        });
        // Taken after openWith(), which saves the settings itself. The time is compared as well as
        // the content, because a rewrite with the same bytes would leave the content equal.
        const auto before = std::filesystem::last_write_time(config::configFile());
        const std::string content = test::readFile(config::configFile());
        // Agrees with the settings on the keyboard's address and name, so there is nothing to
        // reconcile for it.
        DeviceState state = allRead();
        state.keyboardMac = MAC;
        state.keyboardName = "Keys";
        state.nativeAppInstalled = true; // kept for the next save, not written for itself
        apply(state);
        QCOMPARE(test::readFile(config::configFile()), content);
        QCOMPARE(std::filesystem::last_write_time(config::configFile()), before);
    }

    // A part the probe could not read keeps what the window knew of it and
    // says so, while every part that was read is reconciled; the notice
    // names what was not read.
    void eachPartIsReconciledOrNamedUnread_data()
    {
        // Names the one part that the probe failed to read; the last row leaves it empty, so every
        // part counts as read.
        QTest::addColumn<QString>("unread");
        QTest::addColumn<QString>("serviceStatus");
        QTest::addColumn<QString>("keyboardStatus");
        QTest::addColumn<QString>("appStatus");
        QTest::addColumn<QString>("named");
        const QString notRead = QStringLiteral("Not read from the Move");
        // The settings remember a service that the tablet lacks, so this text is expected in each
        // row but the one where the service itself is unread.
        const QString gone = QStringLiteral("Bluetooth Service was disabled");
        QTest::newRow("service") << "service" << notRead << "Connected"
                                 << "Installed"
                                 << "the Bluetooth service";
        QTest::newRow("keyboard") << "keyboard" << gone << notRead << "Installed"
                                  << "the keyboard";
        QTest::newRow("app") << "app" << gone << "Connected" << notRead << "the Native App";
        // No status label of the language is compared, so in this row the notice is what shows
        // that it was not read.
        QTest::newRow("language") << "language" << gone << "Connected"
                                  << "Installed"
                                  << "the keyboard language";
        QTest::newRow("nothing") << "" << gone << "Connected"
                                 << "Installed"
                                 << "";
    }

    void eachPartIsReconciledOrNamedUnread()
    {
        QFETCH(QString, unread);
        QFETCH(QString, serviceStatus);
        QFETCH(QString, keyboardStatus);
        QFETCH(QString, appStatus);
        QFETCH(QString, named);
        openWith([](config::Settings& cfg) {
            cfg["service_installed"] = true; // the tablet has none
            cfg["keyboard_mac"] = MAC;
            cfg["keyboard_name"] = "Keys";
        });
        DeviceState state = allRead();
        state.keyboardMac = MAC;
        state.keyboardName = "Keys";
        state.keyboardPaired = state.keyboardConnected = true;
        state.nativeAppInstalled = true;
        // Each flag is false only when the row names its part: "keyboard" clears keyboardRead and
        // leaves the other three true.
        state.serviceRead = unread != QStringLiteral("service");
        state.keyboardRead = unread != QStringLiteral("keyboard");
        state.nativeAppRead = unread != QStringLiteral("app");
        state.layoutRead = unread != QStringLiteral("language");
        // An unread part also carries no findings. If the window went by these values, the card
        // would say the keyboard is not connected; the expected "Not read from the Move" shows
        // that the Read flag is looked at first.
        if (!state.keyboardRead)
            state.keyboardPaired = state.keyboardConnected = false;
        if (!state.nativeAppRead)
            state.nativeAppInstalled = false;
        apply(state);
        QCOMPARE(m_ui->text(QStringLiteral("serviceStatus")), serviceStatus);
        QCOMPARE(m_ui->text(QStringLiteral("keyboardStatus")), keyboardStatus);
        QCOMPARE(m_ui->text(QStringLiteral("nativeAppStatus")), appStatus);
        // The notice appears only when there is something to name, so it must stay hidden in the
        // "nothing" row.
        QCOMPARE(m_ui->visible(QStringLiteral("probeNotice")), !named.isEmpty());
        if (!named.isEmpty())
            QVERIFY(m_ui->text(QStringLiteral("probeNoticeText")).contains(named));
        // A service that was not read is not taken for gone.
        QCOMPARE(config::flagValue(config::load(), "service_installed"), unread == QStringLiteral("service"));
    }

    // With no part read there is nothing to reconcile: the settings file keeps its exact content,
    // the remembered service is not reported as disabled, and the saved keyboard keeps its page.
    void aTabletThatStoppedAnsweringChangesNoSetting()
    {
        openWith([](config::Settings& cfg) {
            cfg["service_installed"] = true;
            cfg["keyboard_mac"] = MAC;
        });
        // Read after the connection and before apply(), so that a difference can be put down to
        // the probe result.
        const std::string content = test::readFile(config::configFile());
        DeviceState state; // every step failed
        apply(state);
        QCOMPARE(test::readFile(config::configFile()), content);
        QVERIFY(m_ui->text(QStringLiteral("serviceStatus")) !=
                QStringLiteral("Bluetooth Service was disabled"));
        QVERIFY(m_ui->visible(QStringLiteral("savedKeyboardPage")));
    }
};

// Creates the QApplication that initTestCase configures and runs the private slots as tests. The
// moc file is included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(ReconciliationTest)
#include "reconciliation_test.moc"
