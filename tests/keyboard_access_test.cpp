// The window worked with the keyboard alone, under Qt's offscreen platform
// and against the stand-in tablet: Tab reaches every action of every card in
// the order they are shown, Space and Enter press them, and what the passkey
// dialog shows can be read out.
#include "card.h"
#include "host/config.h"
#include "language_choice.h"
#include "main_window.h"
#include "passkey_dialog.h"
#include "probe/device_probe.h"
#include "questions.h"
#include "styles.h"
#include "tablet_model.h"
#include "tablet_session.h"

#include "support/fake_transport.h"
#include "support/temp_home.h"
#include "support/window_driver.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace keyferry;

class KeyboardAccessTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TempHome> m_home;
    std::unique_ptr<MainWindow> m_app;
    std::unique_ptr<test::WindowDriver> m_ui;
    std::shared_ptr<test::FakeTransport> m_link;

    void openWindow()
    {
        m_link = std::make_shared<test::FakeTransport>();
        m_app = std::make_unique<MainWindow>(m_link);
        m_app->show();
        QVERIFY(QTest::qWaitForWindowActive(m_app.get()));
        m_ui = std::make_unique<test::WindowDriver>(*m_app);
    }

    void saveKeyboard()
    {
        auto cfg = config::load();
        cfg["keyboard_mac"] = "AA:BB:CC:DD:EE:FF";
        cfg["keyboard_name"] = "Keys-To-Go";
        config::save(cfg);
    }

    // The stand-in tablet has the saved keyboard paired and connected.
    void tabletHasTheKeyboard()
    {
        m_link->on("cat /home/root/.keyferry-keyboard", CommandResult{"AA:BB:CC:DD:EE:FF\n", "", 0});
        m_link->on("bluetoothctl devices Paired",
                   CommandResult{"Device AA:BB:CC:DD:EE:FF Keys-To-Go\n", "", 0});
        m_link->on("bluetoothctl info",
                   CommandResult{"Device AA:BB:CC:DD:EE:FF (public)\n\tName: Keys-To-Go\n\tPaired: yes\n"
                                 "\tConnected: yes\n",
                                 "", 0});
    }

    // Types the address and password and presses Enter, as a user without a mouse does.
    void connectByKeyboard()
    {
        QLineEdit* address = m_ui->edit(QStringLiteral("addressEdit"));
        address->setFocus(Qt::TabFocusReason);
        address->selectAll();
        QTest::keyClicks(address, QStringLiteral("10.11.99.1"));
        QTest::keyClick(address, Qt::Key_Return);
        QCOMPARE(focused(), QStringLiteral("passwordEdit"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("pw"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(m_app->session().state(), TabletSession::State::Connected);
        QTRY_VERIFY(m_app->model().isVerified());
        QTRY_VERIFY(!m_app->session().isBusy());
    }

    static QString nameOf(const QWidget* widget)
    {
        if (!widget)
            return QStringLiteral("(none)");
        return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                              : widget->objectName();
    }

    static QString focused() { return nameOf(QApplication::focusWidget()); }

    static void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    // Tab pressed from a window without focus until the focus comes round:
    // the controls in the order a keyboard user meets them.
    QStringList tabChain()
    {
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        QStringList chain;
        QTest::keyClick(m_app.get(), Qt::Key_Tab);
        for (int i = 0; i < 40; ++i) {
            const QString name = focused();
            if (chain.contains(name))
                break;
            chain << name;
            press(Qt::Key_Tab);
        }
        return chain;
    }

    // Tabs forward until `name` has the focus; false when it never does.
    bool tabTo(const QString& name)
    {
        for (int i = 0; i < 40 && focused() != name; ++i)
            press(Qt::Key_Tab);
        return focused() == name;
    }

    // What the stand-in tablet needs for a pairing of `mac` that succeeds at once.
    void keyboardPairsOnTheFakeTablet(const std::string& mac)
    {
        m_link->on("bluetoothctl trust", CommandResult{"trust succeeded\n", "", 0});
        m_link->on("bluetoothctl connect", CommandResult{"Connection successful\n", "", 0});
        m_link->on("bluetoothctl info",
                   CommandResult{"Device " + mac + " (public)\n\tPaired: yes\n\tConnected: yes\n", "", 0});
        m_link->on("sync && [", CommandResult{"", "", 0});
        m_link->terminalReplies({{"pair " + mac, {{"\r        \rPairing successful\r\n"}}}});
    }

    // The tablet, read before and after a firmware update that took the
    // service the settings remember.
    void updateTookTheService()
    {
        DeviceState state;
        state.serviceRead = state.keyboardRead = state.firmwareRead = state.nativeAppRead = true;
        state.layoutRead = true;
        state.layoutKey = "us";
        state.serviceInstalled = true;
        state.firmwareVersion = "3.19.0.82";
        m_app->model().applyProbe(state, QStringLiteral("10.11.99.1"));
        state.serviceInstalled = false;
        state.firmwareVersion = "3.20.0.92";
        m_app->model().applyProbe(state, QStringLiteral("10.11.99.1"));
        QVERIFY(m_app->model().lostInUpdate().service);
    }

    void arrange(const QString& situation)
    {
        const bool keyboard = situation.contains(QLatin1String("keyboard")) &&
                              situation != QLatin1String("keyboard paired now");
        if (keyboard)
            saveKeyboard();
        openWindow();
        if (keyboard)
            tabletHasTheKeyboard();
        m_link->scanFinds({{"AA:BB:CC:00:00:01", "Keys"}});
        if (situation == QLatin1String("failed connection")) {
            m_link->refuseNextConnection("Access denied");
            m_ui->button(QStringLiteral("connectButton"))->click();
            QTRY_VERIFY(m_ui->visible(QStringLiteral("copyDetails")));
            return;
        }
        if (situation.startsWith(QLatin1String("first start")) ||
            situation == QLatin1String("keyboard saved"))
            return;
        connectByKeyboard();
        if (situation == QLatin1String("setup lost in an update"))
            updateTookTheService();
        if (situation == QLatin1String("looking for another keyboard"))
            m_ui->button(QStringLiteral("changeKeyboardButton"))->click();
        if (situation == QLatin1String("devices found") ||
            situation == QLatin1String("keyboard paired now")) {
            m_ui->button(QStringLiteral("scanButton"))->click();
            QTRY_COMPARE(m_ui->deviceList()->count(), 1);
            QTRY_VERIFY(!m_app->session().isBusy());
        }
        if (situation == QLatin1String("keyboard paired now")) {
            keyboardPairsOnTheFakeTablet("AA:BB:CC:00:00:01");
            m_ui->deviceList()->setCurrentRow(0);
            m_ui->button(QStringLiteral("pairButton"))->click();
            QTRY_COMPARE(m_ui->text(QStringLiteral("keyboardStatus")), QStringLiteral("Connected"));
            QTRY_VERIFY(!m_app->session().isBusy());
        }
    }

private slots:
    void initTestCase() { styles::configureApplication(*qApp); }

    void init() { m_home = std::make_unique<test::TempHome>(); }

    void cleanup()
    {
        questions::setAnswerForTests({});
        m_ui.reset();
        if (m_link)
            m_link->release();
        m_app.reset();
        m_home.reset();
    }

    // Each situation a user meets, and the controls Tab reaches in it, top to bottom.
    void tabReachesEveryActionInTheOrderShown_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QStringList>("chain");
        // The Device card: another connection may be made whenever no work runs.
        const QStringList device{QStringLiteral("addressEdit"), QStringLiteral("passwordEdit"),
                                 QStringLiteral("connectButton"), QStringLiteral("forgetKeyLink")};
        const QStringList savedKeyboard{QStringLiteral("languageBox"), QStringLiteral("changeKeyboardButton"),
                                        QStringLiteral("unpairButton")};
        const QString service = QStringLiteral("serviceButton");
        const QString app = QStringLiteral("nativeAppButton");
        QTest::newRow("first start") << "first start" << device;
        QTest::newRow("keyboard saved") << "keyboard saved" << device + savedKeyboard;
        QTest::newRow("failed connection")
            << "failed connection" << QStringList{QStringLiteral("copyDetails")} + device;
        QTest::newRow("connected") << "connected"
                                   << device + QStringList{service, QStringLiteral("scanButton"), app};
        QTest::newRow("connected with a keyboard")
            << "connected with a keyboard"
            << device + QStringList{service} + savedKeyboard + QStringList{app};
        QTest::newRow("looking for another keyboard")
            << "looking for another keyboard"
            << device + QStringList{service, QStringLiteral("backLink"), QStringLiteral("scanButton"), app};
        QTest::newRow("devices found")
            << "devices found"
            << device + QStringList{service, QStringLiteral("scanButton"), QStringLiteral("deviceList"),
                                    QStringLiteral("pairButton"), app};
        // The notice of a firmware update sits above the cards.
        QTest::newRow("setup lost in an update")
            << "setup lost in an update"
            << QStringList{QStringLiteral("restoreSetupButton")} + device +
                   QStringList{service, QStringLiteral("scanButton"), app};
        // The saved page is built only now, after every other card.
        QTest::newRow("keyboard paired now")
            << "keyboard paired now" << device + QStringList{service} + savedKeyboard + QStringList{app};
    }

    void tabReachesEveryActionInTheOrderShown()
    {
        QFETCH(QString, situation);
        QFETCH(QStringList, chain);
        arrange(situation);
        QCOMPARE(tabChain(), chain);
        // Shift+Tab goes the same way back.
        QStringList back;
        for (int i = 0; i < chain.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            back.prepend(focused());
        }
        QCOMPARE(back, chain);
    }

    void spaceAndEnterPressTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    void spaceAndEnterPressTheFocusedButton()
    {
        QFETCH(int, key);
        saveKeyboard();
        openWindow();
        m_link->scanFinds({{"AA:BB:CC:00:00:01", "Keys"}});
        tabletHasTheKeyboard();
        QVERIFY(tabTo(QStringLiteral("connectButton")));
        press(Qt::Key(key));
        QTRY_COMPARE(m_app->session().state(), TabletSession::State::Connected);
        QTRY_VERIFY(m_app->model().isVerified());
        QTRY_VERIFY(!m_app->session().isBusy());

        // "Change Keyboard" opens the scan page with the focus on its first control...
        QVERIFY(tabTo(QStringLiteral("changeKeyboardButton")));
        press(Qt::Key(key));
        QVERIFY(m_ui->visible(QStringLiteral("scanPage")));
        QCOMPARE(focused(), QStringLiteral("backLink"));
        // ...where a scan started from the keyboard gives the focus back when it ends.
        press(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("scanButton"));
        press(Qt::Key(key));
        QTRY_COMPARE(m_ui->deviceList()->count(), 1);
        QTRY_COMPARE(focused(), QStringLiteral("scanButton"));
        // The back link returns to the saved page, the focus with it.
        QVERIFY(tabTo(QStringLiteral("backLink")));
        press(Qt::Key(key));
        QVERIFY(m_ui->visible(QStringLiteral("savedKeyboardPage")));
        QVERIFY(!m_ui->visible(QStringLiteral("scanPage")));
        QCOMPARE(focused(), QStringLiteral("languageBox"));
    }

    // The arrow keys move through the device list; Enter pairs the line they are on.
    void aDeviceIsPickedAndPairedWithTheArrowsAndEnter()
    {
        openWindow();
        connectByKeyboard();
        m_link->scanFinds({{"AA:BB:CC:00:00:01", "Keys"}, {"AA:BB:CC:00:00:02", "Other Keys"}});
        keyboardPairsOnTheFakeTablet("AA:BB:CC:00:00:02");
        QVERIFY(tabTo(QStringLiteral("scanButton")));
        press(Qt::Key_Space);
        QTRY_COMPARE(m_ui->deviceList()->count(), 2);
        QTRY_COMPARE(focused(), QStringLiteral("scanButton"));
        press(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("deviceList"));
        press(Qt::Key_Down);
        QCOMPARE(m_ui->deviceList()->currentRow(), 1);
        press(Qt::Key_Return);
        QTRY_COMPARE(m_ui->text(QStringLiteral("keyboardStatus")), QStringLiteral("Connected"));
        QCOMPARE(m_app->model().keyboardMac(), QStringLiteral("AA:BB:CC:00:00:02"));
        // The focus stays in the card, on its new page.
        QTRY_COMPARE(focused(), QStringLiteral("languageBox"));
    }

    // Work started from a button that is off while it runs gives the focus
    // back to the button when it fails, where the user tries again.
    void aFailedSetUpAgainLeavesTheFocusOnItsButton()
    {
        openWindow();
        connectByKeyboard();
        updateTookTheService();
        m_link->on("mount -o remount,rw /", CommandResult{"", "mount: permission denied\n", 1});
        QVERIFY(tabTo(QStringLiteral("restoreSetupButton")));
        press(Qt::Key_Space);
        QVERIFY(m_app->session().isBusy());
        QTRY_VERIFY(
            m_ui->text(QStringLiteral("updateNoticeText")).startsWith(QStringLiteral("Could not set up")));
        QTRY_COMPARE(focused(), QStringLiteral("restoreSetupButton"));
    }

    // A question's buttons are reached with Tab; Escape answers No.
    void aQuestionIsAnsweredWithTheKeyboard()
    {
        openWindow();
        connectByKeyboard();
        QVERIFY(tabTo(QStringLiteral("nativeAppButton")));
        press(Qt::Key_Space);
        auto* box =
            test::WindowDriver::waitForTopLevel<QMessageBox>(QStringLiteral("installNativeAppQuestion"));
        QVERIFY(box);
        QTRY_VERIFY(QApplication::focusWidget() && box->isAncestorOf(QApplication::focusWidget()));
        QStringList buttons;
        for (int i = 0; i < 2; ++i) {
            auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            QVERIFY(button);
            buttons << button->text().remove(QLatin1Char('&'));
            // The focus shows on the button that has it.
            const QImage focusedLook = button->grab().toImage();
            press(Qt::Key_Tab);
            QVERIFY(button->grab().toImage() != focusedLook);
        }
        buttons.sort();
        QCOMPARE(buttons, (QStringList{QStringLiteral("No"), QStringLiteral("Yes")}));
        press(Qt::Key_Escape);
        QTRY_VERIFY(!m_app->findChild<QMessageBox*>());
        QVERIFY(!m_app->session().isBusy());
        QCOMPARE(m_ui->text(QStringLiteral("nativeAppStatus")), QString());
    }

    // What a screen reader reads of the passkey dialog: the digits one by
    // one, what to do, and how far the typing is; Escape closes it and the
    // pairing goes on.
    void thePasskeyDialogCanBeReadOutAndClosedWithEscape()
    {
        openWindow();
        connectByKeyboard();
        keyboardPairsOnTheFakeTablet("AA:BB:CC:00:00:01");
        m_link->scanFinds({{"AA:BB:CC:00:00:01", "Keys"}});
        // bluetoothctl's output, as captured from BlueZ 5.66: the passkey again after each key.
        const auto passkey = [](const std::string& typed, const std::string& rest) {
            return "\r                        \r\x01\x1b[0;91m\x02[agent]\x01\x1b[0m\x02 Passkey: "
                   "\x01\x1b[1;30m\x02" +
                   typed + "\x01\x1b[1;37m\x02" + rest + "\r\n\x01\x1b[0m\x02\x1b[0;94m[bluetooth]\x1b[0m# ";
        };
        m_link->terminalReplies({{"pair AA:BB:CC:00:00:01",
                                  {{passkey("", "123456"), passkey("1234", "56"), passkey("123456", ""),
                                    "\r        \rPairing successful\r\n"}}}},
                                /*intervalMs=*/400);
        QVERIFY(tabTo(QStringLiteral("scanButton")));
        press(Qt::Key_Space);
        QTRY_COMPARE(m_ui->deviceList()->count(), 1);
        QTRY_COMPARE(focused(), QStringLiteral("scanButton"));
        press(Qt::Key_Tab);
        press(Qt::Key_Down);
        press(Qt::Key_Return);

        QPointer<PasskeyDialog> dialog =
            test::WindowDriver::waitForTopLevel<PasskeyDialog>(QStringLiteral("passkeyDialog"), 10000);
        QVERIFY(dialog);
        const auto readOut = [&](QWidget* widget, QAccessible::Text text) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            return accessible ? accessible->text(text) : QStringLiteral("(not accessible)");
        };
        auto* digits = dialog->findChild<QLabel*>(QStringLiteral("passkeyLabel"));
        QCOMPARE(readOut(digits, QAccessible::Name), QStringLiteral("Passkey 1 2 3 4 5 6"));
        QCOMPARE(readOut(dialog, QAccessible::Description),
                 QStringLiteral("Type 1 2 3 4 5 6 on the keyboard, then press Enter. 0 of 6 digits typed"));
        QTRY_COMPARE(
            readOut(dialog, QAccessible::Description),
            QStringLiteral("Type 1 2 3 4 5 6 on the keyboard, then press Enter. 4 of 6 digits typed"));
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!dialog);
        QTRY_COMPARE(m_ui->text(QStringLiteral("keyboardStatus")), QStringLiteral("Connected"));
    }

    // On the closed language box the arrow keys and letters open the list
    // instead of switching the tablet at each key; Enter chooses.
    void theLanguageIsBrowsedInItsListAndChosenWithEnter()
    {
        saveKeyboard();
        openWindow();
        tabletHasTheKeyboard();
        connectByKeyboard();
        QComboBox* box = m_ui->languageBox();
        const QString before = box->currentText();
        QVERIFY(tabTo(QStringLiteral("languageBox")));
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_G}) {
            press(key);
            QCOMPARE(box->currentText(), before);
            QTRY_VERIFY(box->view()->isVisible());
            QTest::keyClick(box->view(), Qt::Key_Escape);
            QTRY_VERIFY(!box->view()->isVisible());
            QCOMPARE(m_app->model().layoutKey(), QStringLiteral("us"));
        }
        // Nor does the wheel over it switch anything: it scrolls the window.
        const QPoint middle = box->rect().center();
        QWheelEvent wheel(middle, box->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
        QCOMPARE(box->currentText(), before);
        QCOMPARE(m_app->model().layoutKey(), QStringLiteral("us"));

        press(Qt::Key_Down);
        QTRY_VERIFY(box->view()->isVisible());
        QTest::keyClick(box->view(), Qt::Key_Down);
        QTest::keyClick(box->view(), Qt::Key_Return);
        QTRY_VERIFY(!box->view()->isVisible());
        QCOMPARE(box->currentIndex(), 1);
        // Chosen, and switching: the tablet's language is the model's once the switch is done.
        QCOMPARE(m_app->languageChoice().shown(), box->itemData(1).toString());
        // The switch runs with the box off; the focus comes back to it after.
        QVERIFY(m_app->session().isBusy());
        QTRY_VERIFY(!m_app->session().isBusy());
        // (The offscreen platform leaves the closed list the active window.)
        QTRY_COMPARE(nameOf(m_app->focusWidget()), QStringLiteral("languageBox"));
    }

    // The focus shows on every kind of control, and showing it moves nothing.
    void theFocusIsVisibleAndMovesNothing_data()
    {
        QTest::addColumn<QString>("control");
        for (const char* name : {"addressEdit", "serviceButton", "languageBox", "changeKeyboardButton",
                                 "nativeAppButton", "backLink", "scanButton", "deviceList"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void theFocusIsVisibleAndMovesNothing()
    {
        QFETCH(QString, control);
        saveKeyboard();
        openWindow();
        m_link->scanFinds({{"AA:BB:CC:00:00:01", "Keys"}});
        tabletHasTheKeyboard();
        connectByKeyboard();
        if (QStringList{QStringLiteral("backLink"), QStringLiteral("scanButton"),
                        QStringLiteral("deviceList")}
                .contains(control)) {
            m_ui->button(QStringLiteral("changeKeyboardButton"))->click();
            m_ui->button(QStringLiteral("scanButton"))->click();
            QTRY_COMPARE(m_ui->deviceList()->count(), 1);
            QTRY_VERIFY(!m_app->session().isBusy());
        }
        QWidget* widget = m_ui->find<QWidget>(control);
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QSize size = widget->size();
        const QImage plain = widget->grab().toImage();
        QVERIFY(tabTo(control));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(widget->size(), size);
        QVERIFY(widget->grab().toImage() != plain);
    }

    // The device list is five lines high, and stays so with its focus ring.
    void theDeviceListShowsFiveWholeLinesWithTheFocus()
    {
        openWindow();
        connectByKeyboard();
        std::vector<test::FakeTransport::Device> found;
        for (int i = 1; i <= 6; ++i)
            found.push_back({"AA:BB:CC:00:00:0" + std::to_string(i), "Keys " + std::to_string(i)});
        m_link->scanFinds(found);
        QVERIFY(tabTo(QStringLiteral("scanButton")));
        press(Qt::Key_Space);
        QTRY_COMPARE(m_ui->deviceList()->count(), 6);
        QTRY_COMPARE(focused(), QStringLiteral("scanButton"));
        press(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("deviceList"));
        QListWidget* list = m_ui->deviceList();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QRect fifth = list->visualItemRect(list->item(4));
        QVERIFY2(list->viewport()->rect().contains(fifth), qPrintable(QStringLiteral("line 5 at %1..%2 of %3")
                                                                          .arg(fifth.top())
                                                                          .arg(fifth.bottom())
                                                                          .arg(list->viewport()->height())));
    }

    // Buttons leave Page Down to the column, which scrolls.
    void pageDownScrollsTheColumnFromAnyControl()
    {
        openWindow();
        m_app->resize(420, 480);
        auto* scroll = m_app->findChild<QScrollArea*>();
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
        QVERIFY(tabTo(QStringLiteral("connectButton")));
        const int top = scroll->verticalScrollBar()->value();
        press(Qt::Key_PageDown);
        QVERIFY(scroll->verticalScrollBar()->value() > top);
        QCOMPARE(focused(), QStringLiteral("connectButton"));
    }
};

QTEST_MAIN(KeyboardAccessTest)
#include "keyboard_access_test.moc"
