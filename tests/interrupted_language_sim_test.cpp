// A language switch, and turning the service off (which puts the stock
// library back), cut at each of their remote commands in turn; then the user
// reconnects at once, before the tablet's guard has acted, and does what the
// window offers. The window never says "Applied" while the Move's interface
// runs another display library than the one on disk, and the Move ends as
// chosen: the language on disk and running, / read-only.
#include "host/config.h"
#include "language/keymap_record.h"
#include "language/layout_patcher.h"
#include "language_row.h"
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

#include <optional>

using namespace keyferry;
namespace sim = keyferry::test::sim;

namespace {

const std::string STOCK = test::stockLibrary(1);

std::string recordFor(const std::string& layout)
{
    KeymapRecord record;
    record.keepStock({buildDigest(STOCK), sha256Hex(STOCK), std::string(keymapTableOf(STOCK))});
    record.recordInstalled({sha256Hex(patchBinary(STOCK, layout)), layout, sha256Hex(STOCK)});
    return formatKeymapRecord(record);
}

} // namespace

class InterruptedLanguageTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TempHome> m_home;
    std::unique_ptr<MainWindow> m_app;
    std::unique_ptr<test::WindowDriver> m_ui;
    // A session of its own, which the cuts never end: the tablet as it is.
    std::unique_ptr<SSHClient> m_observer;
    QStringList m_failures;

    SSHClient& observer()
    {
        if (!m_observer)
            m_observer = std::make_unique<SSHClient>(config::knownHostsFile());
        if (!m_observer->isConnected())
            m_observer->connect(sim::host(), sim::password());
        return *m_observer;
    }

    // The cut counts every command the tablet gets: once in a while it is
    // one of the observer's, which then connects again.
    TabletTruth truth()
    {
        try {
            return readTruth(observer(), {LIBEPAPER_PATH});
        } catch (const std::exception&) {
            m_observer.reset();
            return readTruth(observer(), {LIBEPAPER_PATH});
        }
    }

    // French on the tablet, the service on, its interface on that library.
    void prepare()
    {
        sim::cutAtCommand(0);
        observer().exec("systemctl stop keyferry-guard-a.timer keyferry-guard-b.timer keyferry-guard.timer",
                        10);
        QVERIFY(sim::eventually([&] { return truth().rootReadOnly; }, RETURN_BOUND + 10, sim::TABLET_POLL));
        {
            const sim::WritableSystem writable;
            test::writeFile(sim::path(LIBEPAPER_PATH), patchBinary(STOCK, "fr"));
        }
        test::writeFile(sim::path(KEYMAP_RECORD_PATH), recordFor("fr"));
        test::writeFile(sim::path(LAYOUT_FILE), "fr");
        if (!std::filesystem::exists(sim::path(SERVICE_PERSISTENT_PATH)))
            install(observer());
        observer().exec(RESTART_INTERFACE, 15);
    }

    // A new start of the program, connected, the tablet read.
    void openWindow()
    {
        m_ui.reset();
        m_app.reset();
        test::openAndConnect(m_app, m_ui);
        // Whenever the window says a change is done, the interface runs the
        // library on disk.
        connect(m_app->findChild<LanguageRow*>(), &LanguageRow::statusTextChanged, this,
                [this](const QString& text) { checkWhenDone(text, QStringLiteral("Applied")); });
    }

    // Connects again after the link dropped, as a user would, in the same window.
    void connectWindow()
    {
        if (m_app->session().state() != TabletSession::State::Connected) {
            QTRY_VERIFY_WITH_TIMEOUT(!m_app->session().isBusy(), 60000);
            m_ui->connectWith(QString::fromStdString(sim::host()), QString::fromStdString(sim::password()));
            QTRY_COMPARE_WITH_TIMEOUT(m_app->session().state(), TabletSession::State::Connected, 15000);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->session().isBusy(), 60000); // the state probe
    }

    void checkWhenDone(const QString& said, const QString& done)
    {
        if (said != done)
            return;
        const TabletTruth now = truth();
        if (!now.interfaceActive || !now.interfaceCurrent)
            m_failures << QStringLiteral("\"%1\" while the interface runs another library").arg(done);
    }

    void waitForWork()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->session().isBusy() ||
                                     m_app->session().state() != TabletSession::State::Connected,
                                 120000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->session().isBusy(), 120000);
    }

    QPushButton* finishButton() const { return m_ui->button(QStringLiteral("finishLanguageButton")); }
    QPushButton* serviceButton() const { return m_ui->button(QStringLiteral("serviceButton")); }

    // What a user does with what the window shows, until it shows nothing
    // left to do: finish a change cut short, then ask again for what was asked.
    void doWhatTheWindowOffers(const std::function<bool()>& done, const std::function<void()>& askAgain)
    {
        for (int round = 0; round < 4; ++round) {
            connectWindow();
            if (finishButton()->isVisible()) {
                QVERIFY(finishButton()->isEnabled());
                finishButton()->click();
                waitForWork();
            } else if (!done()) {
                askAgain();
                waitForWork();
            } else {
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("the window still offers something to do after four rounds: "
                                        "language \"%1\", service \"%2\" (%3)")
                             .arg(m_app->findChild<LanguageRow*>()->statusText(),
                                  m_ui->text(QStringLiteral("serviceStatus")), serviceButton()->text())));
    }

    // How many commands the flow sends whole, from the tablet's log.
    int commandsOf(const std::function<void()>& flow)
    {
        prepare();
        openWindow();
        sim::clearCommands();
        flow();
        waitForWork();
        return static_cast<int>(sim::commands().size());
    }

    void sweep(const std::function<void()>& flow, const std::function<bool()>& done,
               const std::function<QString()>& finalProblem)
    {
        const int commands = commandsOf(flow);
        QVERIFY(commands > 5);
        for (int k = 1; k <= commands; ++k) {
            prepare();
            openWindow();
            m_failures.clear();
            sim::cutAtCommand(k);
            flow();
            waitForWork();
            sim::cutAtCommand(0);
            doWhatTheWindowOffers(done, flow);
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(m_failures.isEmpty(),
                     qPrintable(QStringLiteral("cut %1: ").arg(k) + m_failures.join(QStringLiteral(", "))));
            // A guard the cut left may still be due; it finds the tablet whole.
            QVERIFY2(sim::eventually(
                         [&] {
                             const TabletTruth t = truth();
                             return t.interfaceActive && t.interfaceCurrent && t.rootReadOnly;
                         },
                         RETURN_BOUND + 10, sim::TABLET_POLL),
                     qPrintable(QStringLiteral("cut %1: the tablet is not whole").arg(k)));
            const QString problem = finalProblem();
            QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("cut %1: %2").arg(k).arg(problem)));
        }
    }

private slots:
    void initTestCase()
    {
        if (!sim::available())
            QSKIP("no simulated Move (run through ctest)");
        styles::configureApplication(*qApp);
        // Turning the service off asks nothing unless the app is there; say yes to all.
        questions::setAnswerForTests([](const QString&) { return std::optional<bool>(true); });
        // The guards keep the tablet's own time: the user is back before they act.
    }

    void init()
    {
        m_home = std::make_unique<test::TempHome>();
        auto cfg = config::load();
        cfg["service_installed"] = true;
        // A saved keyboard: the card then shows its language row.
        cfg["keyboard_mac"] = "AA:BB:CC:00:00:07";
        cfg["keyboard_name"] = "Keys";
        config::save(cfg);
    }

    void cleanup()
    {
        sim::cutAtCommand(0);
        m_ui.reset();
        m_app.reset();
        m_observer.reset();
        m_home.reset();
    }

    void aSwitchCutAnywhereEndsOnTheChosenLanguage()
    {
        const auto pickGerman = [this] { m_ui->pickLanguage(QStringLiteral("German")); };
        // German shown, and either just applied or read so from the tablet;
        // an error or a notice means the user asks again.
        const auto german = [this] {
            const QString said = m_app->findChild<LanguageRow*>()->statusText();
            return m_ui->languageBox()->currentData().toString() == QStringLiteral("de") &&
                   (said.isEmpty() || said == QStringLiteral("Applied"));
        };
        sweep(pickGerman, german, [] {
            if (test::readFile(sim::path(LIBEPAPER_PATH)) != patchBinary(STOCK, "de"))
                return QStringLiteral("the library is not the German one");
            if (test::readFile(sim::path(LAYOUT_FILE)) != "de")
                return QStringLiteral("the layout file does not say de");
            return QString();
        });
    }

    void turningTheServiceOffCutAnywhereEndsOnTheStockLibrary()
    {
        const auto disable = [this] {
            QTRY_VERIFY_WITH_TIMEOUT(serviceButton()->isEnabled(), 30000);
            QCOMPARE(serviceButton()->text(), QStringLiteral("Disable"));
            serviceButton()->click();
        };
        const auto off = [this] { return serviceButton()->text() == QStringLiteral("Enable"); };
        sweep(disable, off, [] {
            if (test::readFile(sim::path(LIBEPAPER_PATH)) != STOCK)
                return QStringLiteral("the library is not the stock one");
            if (std::filesystem::exists(sim::path(LAYOUT_FILE)))
                return QStringLiteral("the layout file is left");
            if (std::filesystem::exists(sim::path(SERVICE_PERSISTENT_PATH)))
                return QStringLiteral("the service's unit is left");
            return QString();
        });
    }
};

QTEST_MAIN(InterruptedLanguageTest)
#include "interrupted_language_sim_test.moc"
