// A user's first session with a Move and the next start, end to end on the
// simulated Move, with a real credential store: connecting, what is
// remembered and where, a language switch, and on the next start the window
// filled in from the settings and the credential store, then from what the
// tablet really has.
#include "host/config.h"
#include "language/layout_patcher.h"
#include "main_window.h"
#include "styles.h"
#include "tablet_session.h"

#include "support/fake_libepaper.h"
#include "support/private_files.h"
#include "support/sim.h"
#include "support/stored_password.h"
#include "support/temp_home.h"
#include "support/window_on_move.h"

#include <QtTest>

using namespace keyferry;
namespace sim = keyferry::test::sim;

class FirstSessionTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TempHome> m_home;
    std::unique_ptr<MainWindow> m_app;
    std::unique_ptr<test::WindowDriver> m_ui;

    static QString host() { return QString::fromStdString(sim::host()); }
    static QString password() { return QString::fromStdString(sim::password()); }

    static void verifyPrivate(const std::filesystem::path& path)
    {
        const testing::AssertionResult result = test::isPrivate(path);
        QVERIFY2(result, result.message());
    }

private slots:
    void initTestCase()
    {
        if (!sim::available())
            QSKIP("no simulated Move (run through ctest)");
        styles::configureApplication(*qApp);
        m_home = std::make_unique<test::TempHome>();
        test::forgetStoredPassword();
        sim::putSystemFile(LIBEPAPER_PATH, test::fakeLibepaper());
        // A keyboard paired before: its card offers the languages.
        config::Settings settings;
        settings["keyboard_mac"] = "AA:BB:CC:DD:EE:01";
        settings["keyboard_name"] = "Keys-To-Go";
        config::save(settings);
    }

    void cleanupTestCase()
    {
        m_ui.reset();
        m_app.reset();
        test::forgetStoredPassword();
        m_home.reset();
    }

    void theFirstSessionIsRemembered()
    {
        test::openAndConnect(m_app, m_ui);
        QCOMPARE(m_app->session().state(), TabletSession::State::Connected);

        // The address in the settings file, the password in the credential
        // store and never in the file, the tablet's key beside them.
        const std::string settings = test::readFile(config::configFile());
        QCOMPARE(config::textValue(config::load(), "ip"), sim::host());
        QVERIFY(settings.find(sim::password()) == std::string::npos);
        QCOMPARE(test::storedPassword(), std::optional<std::string>(sim::password()));
        QCOMPARE(test::readFile(config::knownHostsFile()), sim::host() + " " + sim::hostKey() + "\n");
        QCOMPARE(config::configDir(), m_home->path() / ".keyferry");
        verifyPrivate(config::configDir());
        verifyPrivate(config::configFile());
        verifyPrivate(config::knownHostsFile());
    }

    void aLanguageIsSwitchedOnTheTablet()
    {
        m_ui->pickLanguage(QStringLiteral("German"));
        QTRY_COMPARE_WITH_TIMEOUT(m_ui->text(QStringLiteral("languageStatus")), QStringLiteral("Applied"),
                                  60000);
        QCOMPARE(test::readFile(sim::path(LAYOUT_FILE)), std::string("de"));
        QCOMPARE(config::textValue(config::load(), "keyboard_layout"), std::string("de"));
    }

    void theNextStartFillsInTheLoginAndReadsTheTablet()
    {
        m_ui.reset();
        m_app.reset();
        // What the settings say is not what the tablet has: the tablet wins.
        config::Settings settings = config::load();
        settings["keyboard_layout"] = "US English";
        config::save(settings);

        test::openWindow(m_app, m_ui);
        QCOMPARE(m_ui->edit(QStringLiteral("addressEdit"))->text(), host());
        QTRY_COMPARE(m_ui->edit(QStringLiteral("passwordEdit"))->text(), password());
        QCOMPARE(m_ui->languageBox()->currentText(), QStringLiteral("US English"));

        m_ui->button(QStringLiteral("connectButton"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_app->session().state(), TabletSession::State::Connected, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->session().isBusy(), 30000); // the state probe
        QTRY_COMPARE(m_ui->languageBox()->currentText(), QStringLiteral("German"));
        QCOMPARE(config::textValue(config::load(), "keyboard_layout"), std::string("de"));
    }
};

QTEST_MAIN(FirstSessionTest)
#include "first_session_sim_test.moc"
