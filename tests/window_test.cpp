// The window without a tablet, under Qt's offscreen platform: its frame, the
// cards' starting state, and what the cards do before a connection.
#include "card.h"
#include "host/config.h"
#include "main_window.h"
#include "passkey_dialog.h"
#include "questions.h"
#include "styles.h"
#include "tablet_model.h"
#include "tablet_session.h"

#include "support/fake_transport.h"
#include "support/temp_home.h"
#include "support/window_driver.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

using namespace keyferry;
using CardStatus = Card::Status;

// Drives the main window through its widgets and checks what a user would see, while a fake
// transport plays the tablet. A test prepares the settings in its temporary home, opens the
// window, scripts the replies of the link and then clicks through the driver. That order matters:
// settings must be on disk before the window is built, and a reply must be scripted before the
// click that asks for it. Work on the link ends later, so its results are awaited with the QTRY
// macros, while answers the window gives at once are compared directly. The metatype declaration
// lets a card status travel through a data table column.
Q_DECLARE_METATYPE(keyferry::Card::Status)

class WindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TempHome> m_home;
    std::unique_ptr<MainWindow> m_app;
    // Made from a reference to the window, so it has to go before the window does, and a new
    // window needs a new driver.
    std::unique_ptr<test::WindowDriver> m_ui;
    // Shared with the window, which lets a test go on scripting replies after handing the link
    // over. It is replaced by the next openWindow(), not by cleanup().
    std::shared_ptr<test::FakeTransport> m_link;

    // The order counts: the cards are built only after the first frame, so the driver is created
    // once the window has been exposed. Settings and files a test needs must be in place before
    // this call.
    void openWindow()
    {
        m_link = std::make_shared<test::FakeTransport>();
        m_app = std::make_unique<MainWindow>(m_link);
        m_app->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_app.get()));
        m_ui = std::make_unique<test::WindowDriver>(*m_app);
    }

    // Connects to the stand-in tablet and waits until the state probe has read it.
    void connectToTheFakeTablet()
    {
        m_ui->connectWith(QStringLiteral("10.11.99.1"), QStringLiteral("pw"));
        // Three waits, because a connection is not usable at once: first the link is up, then the
        // probe has filled the model, then the session is free again. Without the last one a test
        // could click a button that is still off for the probe.
        QTRY_COMPARE(m_app->session().state(), TabletSession::State::Connected);
        QTRY_VERIFY(m_app->model().isVerified());
        QTRY_VERIFY(!m_app->session().isBusy());
    }

    // What a pairing needs of the tablet besides the terminal: trust, connect,
    // a connected info, and the keyboard file written whole.
    void keyboardPairsOnTheFakeTablet()
    {
        // The fake matches a command by a fragment of its text. These replies must be in place
        // before the pair button is clicked, since the commands follow as soon as the terminal
        // reports success.
        m_link->on("bluetoothctl trust", CommandResult{"trust succeeded\n", "", 0});
        m_link->on("bluetoothctl connect", CommandResult{"Connection successful\n", "", 0});
        m_link->on("bluetoothctl info",
                   CommandResult{"Device AA (public)\n\tPaired: yes\n\tConnected: yes\n", "", 0});
        m_link->on("sync && [", CommandResult{"", "", 0});
    }

private slots:
    // Qt Test calls this once, before the first test, so all windows here are built with the
    // application's styling already set.
    void initTestCase() { styles::configureApplication(*qApp); }

    // Runs before each test function and again for each data row, so settings saved by one case
    // never reach the next.
    void init() { m_home = std::make_unique<test::TempHome>(); }

    void cleanup()
    {
        // An answer prepared for a question is global to the process; clearing it keeps it from
        // answering a question in a later test.
        questions::setAnswerForTests({});
        m_ui.reset();
        // A test that stops at a failed check can leave a command held. It is let go before the
        // window is destroyed, so that closing the session does not have to wait for it. The link
        // is still null if no window has been opened yet.
        if (m_link)
            m_link->release();
        m_app.reset();
        // The home goes last, so that its folder still exists while the window is being torn down.
        m_home.reset();
    }

    // The width stays at 480 while the height follows the screen, but not in step: from 1080 to
    // 1440 the screen gains 360 pixels and the window only 30, from 960 to 990.
    void windowSizeFollowsTheScreen_data()
    {
        QTest::addColumn<int>("screenHeight");
        QTest::addColumn<QSize>("size");
        QTest::newRow("600") << 600 << QSize(480, 560);
        QTest::newRow("1080") << 1080 << QSize(480, 960);
        QTest::newRow("1440") << 1440 << QSize(480, 990);
    }

    void windowSizeFollowsTheScreen()
    {
        QFETCH(int, screenHeight);
        QFETCH(QSize, size);
        // The size is computed from the height alone, so it can be checked without a window and
        // without regard to the screen the offscreen platform reports.
        QCOMPARE(initialWindowSize(screenHeight), size);
    }

    void startsWithFourPendingCardsAndOnlyConnectEnabled()
    {
        openWindow();
        QCOMPARE(m_app->windowTitle(), QStringLiteral("KeyFerry"));
        QCOMPARE(m_app->minimumSize(), QSize(420, 480));
        // The object names of the cards from top to bottom. The titles below pair with them by
        // index, so a new card needs an entry in both lists at the same place.
        const QStringList names{QStringLiteral("connection"), QStringLiteral("service"),
                                QStringLiteral("keyboard"), QStringLiteral("native_app")};
        const QStringList titles{QStringLiteral("Device"), QStringLiteral("Bluetooth Service"),
                                 QStringLiteral("Keyboard"), QStringLiteral("Native App (Experimental)")};
        // Starts below zero so that the first title passes even if it sits at the very top of the
        // window.
        int lastY = -1;
        for (int i = 0; i < names.size(); ++i) {
            auto* title = m_ui->label(names[i] + QStringLiteral("_title"));
            QCOMPARE(title->text(), titles[i]);
            // The titles have different parents, so their positions can be compared only after
            // mapping them to the window's coordinates.
            QVERIFY(title->mapTo(m_app.get(), QPoint()).y() > lastY); // cards in order, top to bottom
            lastY = title->mapTo(m_app.get(), QPoint()).y();
            QCOMPARE(m_ui->dot(names[i])->text(), QStringLiteral("\u25CB"));
            // The dot's colour is read from its palette, so the test sees the colour the label
            // really carries and not just the status the card reports.
            QCOMPARE(m_ui->dot(names[i])->palette().color(QPalette::WindowText), QColor(styles::FG_DIM));
            QCOMPARE(m_ui->status(names[i]), CardStatus::Pending);
        }
        QCOMPARE(m_ui->label(QStringLiteral("logo"))->pixmap().height(), 40);

        QCOMPARE(m_ui->edit(QStringLiteral("addressEdit"))->text(), QStringLiteral("10.11.99.1"));
        QCOMPARE(m_ui->edit(QStringLiteral("passwordEdit"))->text(), QString());
        QCOMPARE(m_ui->edit(QStringLiteral("passwordEdit"))->echoMode(), QLineEdit::Password);
        QVERIFY(m_ui->button(QStringLiteral("connectButton"))->isEnabled());
        QCOMPARE(m_ui->button(QStringLiteral("connectButton"))->text(), QStringLiteral("Connect to Device"));
        QCOMPARE(m_ui->text(QStringLiteral("connectionStatus")), QString());
        QVERIFY(!m_ui->button(QStringLiteral("serviceButton"))->isEnabled());
        QCOMPARE(m_ui->button(QStringLiteral("serviceButton"))->text(), QStringLiteral("Enable"));
        QVERIFY(!m_ui->button(QStringLiteral("scanButton"))->isEnabled());
        QVERIFY(!m_ui->button(QStringLiteral("nativeAppButton"))->isEnabled());
        QCOMPARE(m_ui->button(QStringLiteral("nativeAppButton"))->text(), QStringLiteral("Install on Move"));
        // Without a saved keyboard the keyboard card shows its scan page, without the back link.
        QVERIFY(m_ui->visible(QStringLiteral("scanPage")));
        QVERIFY(!m_ui->visible(QStringLiteral("savedKeyboardPage")));
        QVERIFY(!m_ui->visible(QStringLiteral("backLink")));
        QVERIFY(!m_ui->visible(QStringLiteral("deviceList")));
        QVERIFY(!m_ui->visible(QStringLiteral("settingsNotice")));
        // Opening the window alone must not touch the tablet: neither monitoring nor a connection
        // starts before the user asks for it.
        QVERIFY(!m_app->session().isMonitoring());
        QCOMPARE(m_app->session().state(), TabletSession::State::Disconnected);
    }

    // The window paints its frame first and its cards in the next frame; what
    // came in meanwhile (an address from the command line) and the keyboard
    // focus a new window gives its first field are not lost.
    void theCardsFollowTheFirstFrameWithTheAddressAndFocusGivenBefore()
    {
        // Does by hand what openWindow() does, because the address has to arrive between building
        // the window and showing it.
        m_link = std::make_shared<test::FakeTransport>();
        m_app = std::make_unique<MainWindow>(m_link);
        m_app->mainScreen().proposeAddress(QStringLiteral("192.168.1.40"));
        // Proves that the address field does not exist yet, so the proposed address has to be kept
        // until the cards are built.
        QVERIFY(m_app->findChildren<Card*>().isEmpty());
        m_app->show();
        // Waits for an active window and not merely an exposed one, since a widget gets the
        // keyboard focus only in the active window.
        QVERIFY(QTest::qWaitForWindowActive(m_app.get()));
        m_ui = std::make_unique<test::WindowDriver>(*m_app);
        QCOMPARE(m_app->findChildren<Card*>().size(), 4);
        QCOMPARE(m_ui->edit(QStringLiteral("addressEdit"))->text(), QStringLiteral("192.168.1.40"));
        // The focus is handed over by events, possibly after the window has become active, so it
        // is awaited.
        QTRY_COMPARE(QApplication::focusWidget(), m_ui->edit(QStringLiteral("addressEdit")));
        for (Card* card : m_app->findChildren<Card*>())
            QVERIFY(card->isVisible());
    }

    void startsFromTheSavedSettings()
    {
        // Loading first and changing single keys keeps whatever else the settings hold. The window
        // reads them while it starts, so saving has to come before openWindow().
        auto cfg = config::load();
        cfg["ip"] = "192.168.7.2";
        cfg["keyboard_mac"] = "AA:BB:CC:DD:EE:FF";
        cfg["keyboard_name"] = "Keys-To-Go";
        cfg["keyboard_layout"] = "German";
        cfg["service_installed"] = true;
        config::save(cfg);
        openWindow();
        QCOMPARE(m_ui->edit(QStringLiteral("addressEdit"))->text(), QStringLiteral("192.168.7.2"));
        QVERIFY(m_ui->visible(QStringLiteral("savedKeyboardPage")));
        QCOMPARE(m_ui->text(QStringLiteral("keyboardName")), QStringLiteral("Keys-To-Go"));
        QCOMPARE(m_ui->text(QStringLiteral("keyboardStatus")), QString());
        // The language is chosen before any connection, from the 25 in menu order.
        QVERIFY(m_ui->languageBox()->isEnabled());
        QVERIFY(!m_ui->languageBox()->isEditable());
        QCOMPARE(m_ui->languageBox()->count(), 25);
        QCOMPARE(m_ui->languageBox()->itemText(0), QStringLiteral("US English"));
        QCOMPARE(m_ui->languageBox()->currentText(), QStringLiteral("German"));
        // The saved flag alone does not count as proof: until a connection has read the tablet,
        // the card only asks to verify it.
        QCOMPARE(m_ui->text(QStringLiteral("serviceStatus")), QStringLiteral("Connect to verify"));
        // Older settings named the language in English; they name it by its key from now on.
        QCOMPARE(config::textValue(config::load(), "keyboard_layout"), std::string("de"));

        // "Change Keyboard" and back.
        m_ui->button(QStringLiteral("changeKeyboardButton"))->click();
        QVERIFY(m_ui->visible(QStringLiteral("scanPage")));
        // The link is there this time because a saved keyboard gives it a page to return to.
        QVERIFY(m_ui->visible(QStringLiteral("backLink")));
        m_ui->button(QStringLiteral("backLink"))->click();
        QVERIFY(m_ui->visible(QStringLiteral("savedKeyboardPage")));
    }

    // One row for each status. The colours are text here and become a QColor only in the
    // comparison, which is the form the palette returns.
    void aCardStatusShowsItsGlyphAndColour_data()
    {
        QTest::addColumn<CardStatus>("status");
        QTest::addColumn<QString>("glyph");
        QTest::addColumn<QString>("colour");
        QTest::newRow("pending") << CardStatus::Pending << QStringLiteral("\u25CB") << styles::FG_DIM;
        QTest::newRow("running") << CardStatus::Running << QStringLiteral("\u25D4") << styles::WARNING;
        QTest::newRow("done") << CardStatus::Done << QStringLiteral("\u25CF") << styles::SUCCESS;
        QTest::newRow("error") << CardStatus::Error << QStringLiteral("\u2717") << styles::ERROR;
    }

    void aCardStatusShowsItsGlyphAndColour()
    {
        QFETCH(CardStatus, status);
        QFETCH(QString, glyph);
        QFETCH(QString, colour);
        openWindow();
        Card* card = m_ui->card(QStringLiteral("service"));
        // A new card is already pending, so without this detour the "pending" row would pass even
        // if setStatus() did nothing.
        card->setStatus(CardStatus::Running);
        card->setStatus(status);
        QCOMPARE(m_ui->dot(QStringLiteral("service"))->text(), glyph);
        QCOMPARE(m_ui->dot(QStringLiteral("service"))->palette().color(QPalette::WindowText), QColor(colour));
        QCOMPARE(card->status(), status);
    }

    void anAddressOfSpacesStartsNothing()
    {
        openWindow();
        // Counts the changes of state. A connection that was begun and dropped again would leave
        // the final state unchanged but would show up here.
        QSignalSpy states(&m_app->session(), &TabletSession::stateChanged);
        m_ui->edit(QStringLiteral("addressEdit"))->setText(QStringLiteral("   "));
        // Return in the password field acts as the connect button does, so this covers the
        // keyboard path as well as the check for an empty address.
        QTest::keyClick(m_ui->edit(QStringLiteral("passwordEdit")), Qt::Key_Return);
        QCOMPARE(m_ui->text(QStringLiteral("connectionStatus")), QStringLiteral("Enter IP address"));
        QCOMPARE(styles::toneOf(m_ui->label(QStringLiteral("connectionStatus"))), QStringLiteral("error"));
        QVERIFY(m_ui->button(QStringLiteral("connectButton"))->isEnabled());
        QVERIFY(!m_app->session().isBusy());
        QCOMPARE(states.count(), 0);
    }

    void whileOneCardWorksEveryOtherCardsActionsAreOffAndSayWhy()
    {
        auto cfg = config::load();
        // A saved address makes the keyboard card open on its saved page. That is why "Change
        // Keyboard" has to be clicked below before the scan button can be used.
        cfg["keyboard_mac"] = "AA:BB:CC:DD:EE:FF";
        config::save(cfg);
        openWindow();
        connectToTheFakeTablet();
        QVERIFY(m_ui->button(QStringLiteral("serviceButton"))->isEnabled());
        QVERIFY(m_ui->languageBox()->isEnabled());
        m_ui->button(QStringLiteral("changeKeyboardButton"))->click();
        m_link->scanFinds({{"AA:BB:CC:00:00:01", "Keys"}});
        // Holds the scan command open, so the session stays busy for as long as the checks need
        // and not for a moment that depends on timing.
        m_link->hold("bluetoothctl --timeout");
        m_ui->button(QStringLiteral("scanButton"))->click();
        // Only once the command has reached the link is the scan sure to be running; the checks
        // that follow rely on it.
        QTRY_VERIFY(m_link->holding());
        const QString busy = QStringLiteral("Busy: scanning for keyboards\u2026");
        // The scan button belongs to the working card itself and is off too, so the same operation
        // cannot be started twice.
        for (const char* action : {"serviceButton", "nativeAppButton", "scanButton"})
            QVERIFY2(!m_ui->button(QString::fromLatin1(action))->isEnabled(), action);
        QVERIFY(!m_ui->languageBox()->isEnabled());
        for (const char* card : {"service", "native_app"}) {
            auto* note =
                m_ui->card(QString::fromLatin1(card))->findChild<QLabel*>(QStringLiteral("busyNote"));
            QVERIFY(note->isVisible());
            QCOMPARE(note->text(), busy);
        }
        // The card that runs the work says what it does, not that it is busy.
        QVERIFY(!m_ui->card(QStringLiteral("keyboard"))
                     ->findChild<QLabel*>(QStringLiteral("busyNote"))
                     ->isVisible());
        QCOMPARE(m_app->session().busyText(), busy);

        // A second operation is refused, not queued.
        QSignalSpy started(&m_app->session(), &TabletSession::currentOperationChanged);
        // QAbstractButton::click() does nothing on a disabled button. The spy confirms that no
        // operation has begun or been lined up behind the scan.
        m_ui->button(QStringLiteral("serviceButton"))->click();
        QCOMPARE(started.count(), 0);

        m_link->release();
        QTRY_COMPARE(m_ui->text(QStringLiteral("scanStatus")),
                     QStringLiteral("Found 1 device(s). Select yours:"));
        // Checked without waiting: by the time the result is on show, the session must already be
        // free and the other cards usable.
        QVERIFY(m_ui->button(QStringLiteral("serviceButton"))->isEnabled());
        QVERIFY(!m_ui->card(QStringLiteral("service"))
                     ->findChild<QLabel*>(QStringLiteral("busyNote"))
                     ->isVisible());
    }

    void scanPressedRightAfterConnectingWaitsForTheStateProbe()
    {
        openWindow();
        m_link->hold("systemctl is-active");
        // Connects directly, because connectToTheFakeTablet() waits for a free session and would
        // time out while the probe is held.
        m_ui->connectWith(QStringLiteral("10.11.99.1"), QStringLiteral("pw"));
        QTRY_VERIFY(m_link->holding());
        // The state probe runs: the scan cannot start, and says why.
        QVERIFY(!m_ui->button(QStringLiteral("scanButton"))->isEnabled());
        QCOMPARE(
            m_ui->card(QStringLiteral("keyboard"))->findChild<QLabel*>(QStringLiteral("busyNote"))->text(),
            QStringLiteral("Busy: reading the Move's state\u2026"));
        m_link->release();
        // The button comes back by itself when the probe ends; the user does not have to reconnect
        // or press anything else.
        QTRY_VERIFY(m_ui->button(QStringLiteral("scanButton"))->isEnabled());
        m_link->scanFinds({{"AA:BB:CC:00:00:01", "Keys"}});
        m_ui->button(QStringLiteral("scanButton"))->click();
        QTRY_COMPARE(m_ui->deviceList()->count(), 1);
        // Nothing comes late to reset the list.
        QTest::qWait(200);
        QCOMPARE(m_ui->deviceList()->count(), 1);
        QVERIFY(m_ui->visible(QStringLiteral("deviceList")));
    }

    void returnInTheAddressMovesToThePassword()
    {
        openWindow();
        m_ui->edit(QStringLiteral("addressEdit"))->setFocus();
        QTest::keyClick(m_ui->edit(QStringLiteral("addressEdit")), Qt::Key_Return);
        // Focus is the only effect looked for: the first Return moves on and leaves connecting to
        // the password field.
        QTRY_VERIFY(m_ui->edit(QStringLiteral("passwordEdit"))->hasFocus());
    }

    // The expected text is built from the failure's code and arguments. The detail, such as
    // "Connection refused", is given in the rows but must not appear on the card.
    void aFailedConnectionShowsTheFirstLineCutTo80Characters_data()
    {
        QTest::addColumn<OperationError>("error");
        QTest::addColumn<QString>("shown");
        const auto failure = [](FailureCode code, std::vector<std::string> args, std::string detail) {
            return OperationError{{code, std::move(args), std::move(detail)}};
        };
        QTest::newRow("short") << failure(FailureCode::ConnectFailed, {"10.11.99.1"}, "Connection refused")
                               << QStringLiteral("Failed: Could not connect to the Move at 10.11.99.1.");
        QTest::newRow("lines") << failure(FailureCode::LinkLost, {}, "Socket error: second line")
                               << QStringLiteral("Failed: The connection to the Move was lost.");
        // The limit applies to the message without the "Failed: " in front. "Could not connect to
        // the Move at " takes 33 of the 80 characters, which leaves 47 of the 90 x's; the full
        // stop is cut off as well. The whole label is then 88 characters long.
        QTest::newRow("long") << failure(FailureCode::ConnectFailed, {std::string(90, 'x')}, "more")
                              << QStringLiteral("Failed: Could not connect to the Move at ") +
                                     QString(80 - 33, QLatin1Char('x'));
        // The tags must come out exactly as they went in, as visible characters.
        QTest::newRow("markup") << failure(FailureCode::ConnectFailed, {"<b>bold</b>"}, {})
                                << QStringLiteral("Failed: Could not connect to the Move at <b>bold</b>.");
    }

    void aFailedConnectionShowsTheFirstLineCutTo80Characters()
    {
        QFETCH(OperationError, error);
        QFETCH(QString, shown);
        openWindow();
        // Emitting the session's signal by hand tests the display alone, without a link that has
        // to fail. The window reacts within the emit, so the checks need no waiting.
        emit m_app->session().connectFailed(error);
        QCOMPARE(m_ui->text(QStringLiteral("connectionStatus")), shown);
        QCOMPARE(styles::toneOf(m_ui->label(QStringLiteral("connectionStatus"))), QStringLiteral("error"));
        QVERIFY(m_ui->button(QStringLiteral("connectButton"))->isEnabled());
        QCOMPARE(m_ui->status(QStringLiteral("connection")), CardStatus::Error);
        // A failed connection must leave no settings behind, or an address that never worked would
        // be offered at the next start.
        QVERIFY(!std::filesystem::exists(config::configFile()));
    }

    void theScrollBarShowsOnlyWhileTheCardsDoNotFit()
    {
        openWindow();
        auto* bar = m_app->findChild<QScrollArea*>()->verticalScrollBar();
        // Just above the minimum height of 480, and too low for the cards.
        m_app->resize(480, 500);
        QTRY_VERIFY(bar->isVisible());
        // Scrolls to the end first, so that the value of 0 below shows a real return to the top
        // and not a position that never changed.
        bar->setValue(bar->maximum());
        m_app->resize(480, 2400);
        QTRY_VERIFY(!bar->isVisible());
        QCOMPARE(bar->value(), 0);
        QCOMPARE(bar->maximum(), 0); // so the wheel has nothing to move
    }

    void anUnreadableSettingsFileIsReportedOnceForTheWholeWindow()
    {
        // Cut off after the brace, so it cannot be parsed. It has to be written before the window
        // opens, since the settings are read at the start.
        test::writeFile(config::configFile(), "{ not json");
        openWindow();
        const QString notice = m_ui->text(QStringLiteral("settingsNotice"));
        QVERIFY(m_ui->visible(QStringLiteral("settingsNotice")));
        QVERIFY(notice.startsWith(QStringLiteral("Your settings file could not be read and was moved to ")));
        QVERIFY(notice.contains(QStringLiteral("config.json.bad-")));
        QCOMPARE(m_ui->text(QStringLiteral("connectionStatus")), QString());
        // The bad file has been moved and not copied, and no fresh one has taken its place just
        // because the window opened.
        QVERIFY(!std::filesystem::exists(config::configFile()));
        // The home stays the same for the second window. It finds no settings file under the usual
        // name, so there is nothing left to report.
        m_app.reset();
        openWindow();
        QVERIFY(!m_ui->visible(QStringLiteral("settingsNotice")));
    }

    void aSettingsFileThatCannotBeWrittenIsReportedForTheWholeWindow()
    {
        // A file where the settings folder should be: nothing can be saved.
        std::filesystem::remove_all(config::configDir());
        test::writeFile(config::configDir(), "in the way");
        openWindow();
        connectToTheFakeTablet(); // the address is remembered
        QVERIFY(m_ui->visible(QStringLiteral("settingsNotice")));
        QVERIFY(m_ui->text(QStringLiteral("settingsNotice"))
                    .startsWith(QStringLiteral("Settings could not be saved: ")));
        // A failed save is a matter for the notice alone; the connection still counts as made.
        QCOMPARE(m_ui->text(QStringLiteral("connectionStatus")), QStringLiteral("Connected"));
    }

    void unpairingWithoutAConnectionSaysSo()
    {
        auto cfg = config::load();
        // The unpair button is on the saved keyboard page, which is shown only when the settings
        // hold a valid address.
        cfg["keyboard_mac"] = "AA:BB:CC:00:00:01";
        config::save(cfg);
        openWindow();
        m_ui->button(QStringLiteral("unpairButton"))->click();
        QCOMPARE(m_ui->text(QStringLiteral("keyboardStatus")), QStringLiteral("Connect to device first."));
        // The refusal comes before any work is started, so the session is never occupied.
        QVERIFY(!m_app->session().isBusy());
    }

    void aSettingsAddressThatIsNoneCountsAsNoKeyboard()
    {
        auto cfg = config::load();
        // Begins with a valid address, but the text as a whole is none. A check of the first 17
        // characters would accept it and let the rest into later commands.
        cfg["keyboard_mac"] = "AA:BB:CC:00:00:01; reboot";
        cfg["keyboard_name"] = "Odd";
        config::save(cfg);
        openWindow();
        QVERIFY(m_ui->visible(QStringLiteral("scanPage")));
        // The card behaves as on a first start: with no keyboard accepted, there is no page to go
        // back to.
        QVERIFY(!m_ui->visible(QStringLiteral("backLink")));
    }

    void outsideTextIsNeverReadAsMarkup()
    {
        openWindow();
        connectToTheFakeTablet();
        m_link->scanFinds({{"AA:BB:CC:00:00:01", "<img src=\"x.png\"><b>Keys</b>"}});
        m_ui->button(QStringLiteral("scanButton"))->click();
        QTRY_COMPARE(m_ui->deviceList()->count(), 1);
        // The item shows the name, two spaces and the address in brackets, with the tags of the
        // name left as text.
        QCOMPARE(m_ui->deviceList()->item(0)->text(),
                 QStringLiteral("<img src=\"x.png\"><b>Keys</b>  (AA:BB:CC:00:00:01)"));
        // A handler in place of a fixed reply lets the command throw. The exception's text then
        // reaches the scan status, a second way for outside text to get into a label.
        m_link->on("bluetoothctl devices",
                   [](const std::string&) -> CommandResult { throw std::runtime_error("<h1>big</h1>"); });
        m_ui->button(QStringLiteral("scanButton"))->click();
        QTRY_COMPARE(m_ui->text(QStringLiteral("scanStatus")),
                     QStringLiteral("Scan error: Something went wrong: <h1>big</h1>"));
        // A QLabel guesses its format by default and would render text that looks like HTML.
        // Looking at all labels also catches one added later without a fixed format. The logo is
        // left out because it shows a pixmap.
        for (QLabel* label : m_app->findChildren<QLabel*>())
            QVERIFY2(label->textFormat() == Qt::PlainText || label->objectName() == QStringLiteral("logo"),
                     qPrintable(label->objectName() + QStringLiteral(": ") + label->text()));
    }

    void thePasskeyDialogShowsTheNumberAndTheDigitsTyped()
    {
        openWindow();
        // Away from the corner, so that a dialog centred on the screen or placed at the origin
        // would fail the position check below.
        m_app->move(100, 80);
        connectToTheFakeTablet();
        keyboardPairsOnTheFakeTablet();
        m_link->scanFinds({{"AA:BB:CC:00:00:01", "Keys"}});
        // bluetoothctl's output, as captured from BlueZ 5.66: the passkey again after each key.
        const auto passkey = [](const std::string& typed, const std::string& rest) {
            return "\r                        \r\x01\x1b[0;91m\x02[agent]\x01\x1b[0m\x02 Passkey: "
                   "\x01\x1b[1;30m\x02" +
                   typed + "\x01\x1b[1;37m\x02" + rest + "\r\n\x01\x1b[0m\x02\x1b[0;94m[bluetooth]\x1b[0m# ";
        };
        // The pause of 500 ms between the pieces keeps each stage on show long enough to be seen:
        // the checks for 0 digits must be done before the next piece arrives.
        m_link->terminalReplies({{"pair AA:BB:CC:00:00:01",
                                  {{passkey("", "123456"), passkey("1234", "56"), passkey("12345", "6"),
                                    passkey("123456", ""), "\r        \rPairing successful\r\n"}}}},
                                /*intervalMs=*/500);
        m_ui->button(QStringLiteral("scanButton"))->click();
        QTRY_COMPARE(m_ui->deviceList()->count(), 1);
        m_ui->deviceList()->setCurrentRow(0);
        m_ui->button(QStringLiteral("pairButton"))->click();

        // The guarded pointer turns null if the dialog is deleted, so a check cannot reach into
        // freed memory.
        QPointer<PasskeyDialog> dialog =
            test::WindowDriver::waitForTopLevel<PasskeyDialog>(QStringLiteral("passkeyDialog"), 10000);
        QVERIFY(dialog);
        QCOMPARE(dialog->passkey(), QStringLiteral("123456"));
        QCOMPARE(dialog->progress(), QStringLiteral("0 of 6 digits typed"));
        QVERIFY(dialog->isModal());
        const QRect main = m_app->geometry();
        // Centred over the main window. With a main window at x 100 and 480 wide, a dialog 300
        // wide would sit at 100 + (480 - 300) / 2 = 190.
        QCOMPARE(dialog->pos(), QPoint(main.x() + (main.width() - dialog->width()) / 2,
                                       main.y() + (main.height() - dialog->height()) / 2));
        QTRY_COMPARE(dialog->progress(), QStringLiteral("4 of 6 digits typed"));
        // Closed by the user, it stays closed while the same number is typed
        // further, and the pairing goes on.
        dialog->close();
        QTRY_COMPARE(m_ui->text(QStringLiteral("keyboardStatus")), QStringLiteral("Connected"));
        QVERIFY(m_app->findChildren<PasskeyDialog*>().isEmpty());
        QCOMPARE(m_ui->text(QStringLiteral("keyboardName")), QStringLiteral("Keys"));
        QCOMPARE(m_ui->status(QStringLiteral("keyboard")), CardStatus::Done);
    }

    void aFailedPairingClosesTheDialogAndSaysWhatToDo()
    {
        openWindow();
        connectToTheFakeTablet();
        m_link->scanFinds({{"AA:BB:CC:00:00:01", "Keys"}});
        // The code opens the dialog and the next piece ends the pairing. It never gets as far as
        // trust or connect, so those replies are not scripted here.
        m_link->terminalReplies(
            {{"pair AA:BB:CC:00:00:01",
              {{"\r        \r\x01\x1b[0;91m\x02[agent]\x01\x1b[0m\x02 PIN code: 0815\r\n",
                "\r        \rFailed to pair: org.bluez.Error.AuthenticationFailed\r\n"}}}});
        m_ui->button(QStringLiteral("scanButton"))->click();
        QTRY_COMPARE(m_ui->deviceList()->count(), 1);
        m_ui->deviceList()->setCurrentRow(0);
        m_ui->button(QStringLiteral("pairButton"))->click();
        QTRY_VERIFY(m_ui->text(QStringLiteral("pairStatus")).startsWith(QStringLiteral("Pair error: ")));
        QCOMPARE(
            m_ui->text(QStringLiteral("pairStatus")),
            QStringLiteral("Pair error: The keyboard did not accept the code. Try again, and type the code "
                           "exactly as shown"));
        // Awaited, because the dialog may still exist for a moment after the error text has
        // appeared.
        QTRY_VERIFY(m_app->findChildren<PasskeyDialog*>().isEmpty());
        QCOMPARE(m_ui->status(QStringLiteral("keyboard")), CardStatus::Error);
        // The device stays in the list and the button is usable again, so another attempt needs no
        // new scan.
        QVERIFY(m_ui->button(QStringLiteral("pairButton"))->isEnabled());
    }

    void anErrorOffersItsDetailsForABugReport()
    {
        openWindow();
        QVERIFY(!m_ui->card(QStringLiteral("connection"))
                     ->findChild<QPushButton*>(QStringLiteral("copyDetails"))
                     ->isVisible());
        // No tablet is involved, so the report has to be complete even when the firmware was never
        // read.
        emit m_app->session().connectFailed(
            OperationError{{FailureCode::PasswordRefused, {}, "Access denied"}});
        auto* link =
            m_ui->card(QStringLiteral("connection"))->findChild<QPushButton*>(QStringLiteral("copyDetails"));
        QVERIFY(link->isVisible());
        link->click();
        const QString report = QGuiApplication::clipboard()->text();
        // The report opens with the sentence the user saw and puts the raw detail on the next
        // line, which the card itself leaves out.
        QVERIFY(
            report.startsWith(QStringLiteral("Error: The tablet refused the password.\nAccess denied\n")));
        QVERIFY(report.contains(QStringLiteral("KeyFerry version: ") + QStringLiteral(KEYFERRY_VERSION)));
        QVERIFY(report.contains(QStringLiteral("Move firmware: ")));
        QVERIFY(report.contains(QStringLiteral("Last lines of the log:")));
        // Gone once the card is no longer in error.
        m_ui->card(QStringLiteral("connection"))->setStatus(CardStatus::Done);
        QVERIFY(!link->isVisible());
    }

    void closingWithoutRunningWorkNeedsNoQuestion()
    {
        openWindow();
        // close() returns true only if the window accepted it. A question would have had to appear
        // as a message box belonging to the window, which the next check rules out.
        QVERIFY(m_app->close());
        QVERIFY(!m_app->findChild<QMessageBox*>());
    }
};

// Creates the QApplication that initTestCase() styles. The generated code included after it is
// needed because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
