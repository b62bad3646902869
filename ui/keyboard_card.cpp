/*
 * Pairs the tablet with a keyboard, and shows the one it has, by swapping two pages in the card
 * body, where showing one page hides the other. The model decides what is shown: its change signal
 * leads to showKeyboard, which picks the page, the status and the text. Scanning, pairing and
 * unpairing run as operations handed to startOperation, with their result handlers connected
 * before the start. A page switch clears the status labels of the page it opens, so code that
 * wants a message there writes it after the switch. The saved keyboard's address is noted as the
 * scan page opens, and pairing uses that note as the keyboard to replace.
 */
#include "keyboard_card.h"

#include "card_widgets.h"
#include "language_choice.h"
#include "language_row.h"
#include "passkey_dialog.h"
#include "tablet_model.h"
#include "tablet_session.h"

#include <QColor>
#include <QListWidget>
#include <QVBoxLayout>

namespace keyferry {

namespace {

// showScanResult writes these roles on a list item and pairSelected reads them back to rebuild the
// device, so a change to one side needs the same change in the other. They start at Qt::UserRole
// to stay clear of the roles Qt uses for an item's text and colours.
constexpr int MacRole = Qt::UserRole;
constexpr int NameRole = Qt::UserRole + 1;
constexpr int KeyboardRole = Qt::UserRole + 2;
constexpr int KindRole = Qt::UserRole + 3;

} // namespace

KeyboardCard::KeyboardCard(TabletSession& session, TabletModel& model, LanguageChoice& languageChoice,
                           QWidget* parent)
    : Card(QStringLiteral("keyboard"), tr("Keyboard"), session, model, parent)
    , m_languageChoice(languageChoice)
{
    bodyLayout()->addWidget(
        widgets::wrapped(tr("After pairing, your keyboard will stay connected even after closing this app."),
                         body(), QStringLiteral("status")));
    bodyLayout()->addSpacing(10);

    connect(&model, &TabletModel::keyboardChanged, this, &KeyboardCard::showKeyboard);
    // The page follows from whether an address is known, without asking how the keyboard's link
    // stands. showKeyboard replaces this first answer with the finer one when the model reports a
    // change.
    connect(&session, &TabletSession::connected, this, [this] {
        // The constructor's parameter hides the method of the same name, hence `this->`.
        if (!this->model().keyboardMac().isEmpty()) {
            setStatus(Status::Done);
            showSavedPage();
        } else {
            setStatus(Status::Pending);
            showScanPage();
        }
    });
    // The page stays as it is when the link ends. The label is tested because the saved page may
    // not have been built yet.
    connect(&session, &TabletSession::linkEnded, this, [this] {
        setStatus(Status::Pending);
        if (m_statusLabel)
            m_statusLabel->clear();
    });

    // The first page needs no connection: an address the model already holds is enough to open the
    // saved page.
    if (!model.keyboardMac().isEmpty())
        showSavedPage();
    else
        showScanPage();
}

void KeyboardCard::buildSavedPage()
{
    const QString status = QStringLiteral("status");
    m_savedPage = widgets::frame(body(), QStringLiteral("savedKeyboardPage"));
    auto* saved = new QVBoxLayout(m_savedPage);
    saved->setContentsMargins(0, 0, 0, 0);
    saved->setSpacing(0);
    m_nameLabel =
        widgets::label(QString(), m_savedPage, QStringLiteral("plain"), QStringLiteral("keyboardName"));
    m_nameLabel->setFont(styles::headingFont());
    saved->addWidget(m_nameLabel);
    saved->addSpacing(2);
    m_kindLabel =
        widgets::label(QString(), m_savedPage, QStringLiteral("warning"), QStringLiteral("keyboardKind"));
    m_kindLabel->setWordWrap(true);
    // Stays hidden until showSavedPage finds a kind worth a warning.
    m_kindLabel->hide();
    saved->addWidget(m_kindLabel);
    m_statusLabel = widgets::label(QString(), m_savedPage, status, QStringLiteral("keyboardStatus"));
    saved->addWidget(m_statusLabel);
    saved->addSpacing(8);
    m_languageRow = new LanguageRow(session(), m_languageChoice, m_savedPage);
    connect(m_languageRow, &LanguageRow::languageChosen, &m_languageChoice, &LanguageChoice::choose);
    connect(m_languageRow, &LanguageRow::finishRequested, &m_languageChoice, &LanguageChoice::finish);
    saved->addWidget(m_languageRow);
    saved->addSpacing(8);
    saved->addWidget(
        widgets::wrapped(tr("Changing language will reboot your Move to take effect."), m_savedPage, status));
    saved->addSpacing(10);

    auto* buttonsRow = widgets::frame(m_savedPage);
    auto* buttons = new QHBoxLayout(buttonsRow);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(8);
    m_changeButton = widgets::button(tr("Change Keyboard"), buttonsRow, QStringLiteral("plain"),
                                     QStringLiteral("changeKeyboardButton"));
    m_unpairButton =
        widgets::button(tr("Unpair"), buttonsRow, QStringLiteral("plain"), QStringLiteral("unpairButton"));
    buttons->addWidget(m_changeButton);
    buttons->addWidget(m_unpairButton);
    buttons->addStretch();
    saved->addWidget(buttonsRow);

    connect(m_changeButton, &QPushButton::clicked, this, &KeyboardCard::showScanPage);
    connect(m_unpairButton, &QPushButton::clicked, this, &KeyboardCard::unpair);
    bodyLayout()->addWidget(m_savedPage);
    // Either page can be built first, so both builders name the two pages in the same order. The
    // one not built yet is null here, and the later call puts the pair in order.
    placeInTabOrder({m_savedPage, m_scanPage});
}

void KeyboardCard::buildScanPage()
{
    const QString status = QStringLiteral("status");
    m_scanPage = widgets::frame(body(), QStringLiteral("scanPage"));
    auto* scan = new QVBoxLayout(m_scanPage);
    scan->setContentsMargins(0, 0, 0, 0);
    scan->setSpacing(0);
    m_backLink =
        widgets::linkButton(tr("\u2190 Back to saved keyboard"), m_scanPage, QStringLiteral("backLink"));
    scan->addSpacing(16);
    scan->addWidget(m_backLink, 0, Qt::AlignLeft);
    scan->addSpacing(4);
    scan->addWidget(widgets::wrapped(
        tr("Put your keyboard in pairing mode. If it's connected to another device, remove it there first."),
        m_scanPage, status));
    scan->addSpacing(8);
    m_scanButton = widgets::button(tr("Scan for Keyboards"), m_scanPage, QStringLiteral("blue"),
                                   QStringLiteral("scanButton"));
    m_scanStatusLabel = widgets::label(QString(), m_scanPage, status, QStringLiteral("scanStatus"));
    scan->addWidget(widgets::buttonRow(m_scanPage, m_scanButton, m_scanStatusLabel));
    m_deviceList = new QListWidget(m_scanPage);
    m_deviceList->setObjectName(QStringLiteral("deviceList"));
    m_deviceList->setAccessibleName(tr("Devices found"));
    m_deviceList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Room for about five lines of text: with a font 16 pixels high, 16 * 5 + 12 gives 92 pixels.
    // More devices scroll inside the list, so the card does not grow with the number found.
    m_deviceList->setFixedHeight(m_deviceList->fontMetrics().height() * 5 + 12);
    m_deviceList->hide();
    scan->addSpacing(8);
    scan->addWidget(m_deviceList);
    scan->addSpacing(8);
    m_pairButton = widgets::button(tr("Pair Selected"), m_scanPage, QStringLiteral("blue"),
                                   QStringLiteral("pairButton"));
    m_pairStatusLabel = widgets::label(QString(), m_scanPage, status, QStringLiteral("pairStatus"));
    m_pairRow = widgets::buttonRow(m_scanPage, m_pairButton, m_pairStatusLabel);
    m_pairRow->setObjectName(QStringLiteral("pairRow"));
    m_pairRow->hide();
    scan->addWidget(m_pairRow);

    connect(m_backLink, &QPushButton::clicked, this, &KeyboardCard::showSavedPage);
    connect(m_scanButton, &QPushButton::clicked, this, &KeyboardCard::scan);
    connect(m_pairButton, &QPushButton::clicked, this, &KeyboardCard::pairSelected);
    // Enter on a device pairs it, as the button does: the line the arrow keys
    // are on, even when Space has not selected it yet.
    connect(m_deviceList, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // Activation comes from the list, not from the button, so a disabled button would not stop
        // it by itself. Without this test Enter could ask for a pairing while the session is busy.
        if (!m_pairButton->isEnabled())
            return;
        // pairSelected works from the selection, not from the activated item. In single selection
        // mode, making an item current also selects it.
        m_deviceList->setCurrentItem(item);
        pairSelected();
    });
    bodyLayout()->addWidget(m_scanPage);
    placeInTabOrder({m_savedPage, m_scanPage});
}

void KeyboardCard::updateActions()
{
    const bool idle = !session().isBusy();
    // The scan and pair buttons are built together, so one test covers both. The scan page or the
    // saved page may still be missing when this runs.
    if (m_scanButton) {
        // Scanning needs an idle session in the connected state. Pairing and unpairing are enabled
        // by idleness alone, and check the connection when they run so that they can say what is
        // missing.
        m_scanButton->setEnabled(idle && session().state() == TabletSession::State::Connected);
        m_pairButton->setEnabled(idle);
    }
    if (m_unpairButton)
        m_unpairButton->setEnabled(idle);
}

void KeyboardCard::showSavedPage()
{
    if (!m_savedPage)
        buildSavedPage();
    // Asked before the page is hidden, because Qt moves the focus away from a widget that
    // disappears. The answer is false when the scan page was never built.
    const bool focusHere = hasFocusInside(m_scanPage);
    if (m_scanPage)
        m_scanPage->hide();
    const QString name = model().keyboardName();
    m_nameLabel->setText(name.isEmpty() ? tr("Unknown") : name);
    const QString kind = notAKeyboardText(model().keyboardKind());
    m_kindLabel->setText(kind);
    m_kindLabel->setVisible(!kind.isEmpty());
    // Leaves the status line empty: callers set their text after this method returns.
    m_statusLabel->clear();
    m_savedPage->show();
    // Must come before the focus is placed: focusFirstControl passes over disabled and invisible
    // controls, so the page has to be shown and its buttons set first.
    updateActions();
    if (focusHere)
        widgets::focusFirstControl(m_savedPage);
}

void KeyboardCard::showScanPage()
{
    if (!m_scanPage)
        buildScanPage();
    // Noted once per opening of the page. It decides whether the link back is shown, tells
    // showKeyboard that a saved keyboard is being replaced, and goes to PairOperation as the
    // previous keyboard. It is empty when none was saved.
    m_previousMac = model().keyboardMac();
    const bool focusHere = hasFocusInside(m_savedPage);
    if (m_savedPage)
        m_savedPage->hide();
    // Results of an earlier scan are dropped each time the page opens, so the pair row stays
    // hidden until a new scan finds something.
    m_scanStatusLabel->clear();
    m_pairStatusLabel->clear();
    m_deviceList->clear();
    m_deviceList->hide();
    m_pairRow->hide();
    m_backLink->setVisible(!m_previousMac.isEmpty());
    m_scanPage->show();
    updateActions();
    if (focusHere)
        widgets::focusFirstControl(m_scanPage);
}

// Whether the keyboard focus is on a control of `page`: a user who works the
// card with the keyboard keeps the focus in the card when its page changes,
// instead of it jumping to whatever control follows the hidden one.
bool KeyboardCard::hasFocusInside(const QWidget* page) const
{
    // The window remembers its focus widget even while another window is active, so the answer
    // also holds when a page changes in the background.
    const QWidget* focus = window()->focusWidget();
    return page && focus && page->isAncestorOf(focus);
}

void KeyboardCard::showKeyboard()
{
    // Without a verified model and a live link, what the model says is not shown as the tablet's
    // present state.
    if (!model().isVerified() || !session().isLinked())
        return;
    // A user who went looking for another keyboard stays where they are.
    const bool looking = m_scanPage && m_scanPage->isVisible();
    // Staying needs an address both when the scan page was opened and now. If there was none
    // before and the model now has one, the saved page opens; if the saved one has gone, the scan
    // page is opened afresh below, which empties m_previousMac and hides the link back.
    if (looking && !m_previousMac.isEmpty() && !model().keyboardMac().isEmpty())
        return;
    if (model().keyboardMac().isEmpty()) {
        setStatus(Status::Pending);
        showScanPage();
        return;
    }
    // Comes before the switch because it clears the status line that the cases fill.
    showSavedPage();
    switch (model().keyboardLink()) {
    case TabletModel::KeyboardLink::Connected:
        setStatus(Status::Done);
        m_statusLabel->setText(withBattery(tr("Connected")));
        break;
    case TabletModel::KeyboardLink::Paired:
        setStatus(Status::Running);
        m_statusLabel->setText(withBattery(tr("Paired but not connected")));
        break;
    case TabletModel::KeyboardLink::NotPaired:
        setStatus(Status::Running);
        m_statusLabel->setText(tr("Not connected"));
        break;
    case TabletModel::KeyboardLink::Unknown:
        // The probe could not ask bluetoothd about it.
        setStatus(Status::Pending);
        m_statusLabel->setText(tr("Not read from the Move"));
        break;
    }
}

// "Connected · battery 80%", when the keyboard reports its battery level.
QString KeyboardCard::withBattery(const QString& state) const
{
    const int battery = model().keyboardBattery();
    // A negative level means none was reported. Zero is a real level and is shown as "battery 0%".
    if (battery < 0)
        return state;
    return tr("%1 \u00B7 battery %2%").arg(state).arg(battery);
}

// What the card says of a paired device that is no keyboard: its typing
// would not arrive, and the user may have picked the wrong line of the scan.
// Nothing when it is a keyboard, or does not say what it is.
QString KeyboardCard::notAKeyboardText(DeviceKind kind)
{
    switch (kind) {
    case DeviceKind::Unknown:
    case DeviceKind::Keyboard: return {};
    case DeviceKind::Mouse: return tr("This device is not a keyboard: it is a mouse.");
    case DeviceKind::GameController: return tr("This device is not a keyboard: it is a game controller.");
    case DeviceKind::DrawingTablet: return tr("This device is not a keyboard: it is a drawing tablet.");
    case DeviceKind::Audio: return tr("This device is not a keyboard: it is an audio device.");
    case DeviceKind::Phone: return tr("This device is not a keyboard: it is a phone.");
    case DeviceKind::Computer: return tr("This device is not a keyboard: it is a computer.");
    case DeviceKind::Other: break;
    }
    // Reached for the kind Other, and for a value the switch does not name.
    return tr("This device is not a keyboard.");
}

void KeyboardCard::scan()
{
    if (!session().isConnected()) {
        m_scanStatusLabel->setText(tr("Connect to device first."));
        return;
    }
    auto* operation = new ScanOperation(this);
    connect(operation, &Operation::succeeded, this,
            [this, operation] { showScanResult(operation->devices()); });
    connect(operation, &Operation::failed, this, [this](const OperationError& error) {
        m_scanStatusLabel->setText(tr("Scan error: %1").arg(error.cutText(100)));
    });
    // A refused start returns before the list is touched, so earlier results stay on the page
    // beside the busy text. They are cleared below once the new scan has been accepted.
    if (!startOperation(operation)) {
        m_scanStatusLabel->setText(session().busyText());
        return;
    }
    m_scanStatusLabel->setText(tr("Scanning for %1 seconds...").arg(ScanOperation::SCAN_SECONDS));
    m_deviceList->clear();
    m_deviceList->hide();
    m_pairRow->hide();
}

void KeyboardCard::showScanResult(const QList<FoundDevice>& devices)
{
    m_deviceList->clear();
    if (devices.isEmpty()) {
        // scan() has already hidden the list and the pair row, so an empty result leaves just this
        // message.
        m_scanStatusLabel->setText(tr("No devices found. Try again."));
        return;
    }
    // Qt takes the count for %n as an int and uses it to choose the plural form of the
    // translation, while the list's size is a wider type.
    m_scanStatusLabel->setText(
        tr("Found %n device(s). Select yours:", nullptr, static_cast<int>(devices.size())));
    // Keyboards come first; a device without a name is shown by its address.
    for (const FoundDevice& device : devices) {
        // Both values go into one arg call, which fills the places in a single pass. With two
        // chained calls, a device named "K%2" would have its own "%2" replaced by the address.
        QString text = device.named ? QStringLiteral("%1  (%2)").arg(device.name, device.mac)
                                    : tr("Unnamed device  (%1)").arg(device.mac);
        // Only what bluetoothd names another kind is no keyboard: a Low
        // Energy keyboard that advertises no appearance says nothing of itself.
        const bool notAKeyboard = device.kind != DeviceKind::Unknown && !device.keyboard;
        if (notAKeyboard)
            text += tr("  \u2013 not a keyboard");
        auto* item = new QListWidgetItem(text, m_deviceList);
        item->setData(MacRole, device.mac);
        item->setData(NameRole, device.name);
        item->setData(KeyboardRole, device.keyboard);
        item->setData(KindRole, static_cast<int>(device.kind));
        // The colour is a hint and nothing more: the line can still be selected and paired, and
        // the saved page then shows the warning for its kind.
        if (notAKeyboard)
            item->setForeground(QColor(styles::FG_DIM));
    }
    m_deviceList->show();
    m_pairStatusLabel->clear();
    m_pairRow->show();
}

void KeyboardCard::pairSelected()
{
    const QList<QListWidgetItem*> selected = m_deviceList->selectedItems();
    if (selected.isEmpty()) {
        m_pairStatusLabel->setText(tr("Select a device first."));
        return;
    }
    if (!session().isConnected()) {
        m_pairStatusLabel->setText(tr("Connect to device first."));
        return;
    }
    // The device is rebuilt from the item's data as a copy, so the operation does not depend on
    // list items that a later scan or page change deletes.
    FoundDevice device;
    device.mac = selected.first()->data(MacRole).toString();
    device.name = selected.first()->data(NameRole).toString();
    device.keyboard = selected.first()->data(KeyboardRole).toBool();
    device.kind = static_cast<DeviceKind>(selected.first()->data(KindRole).toInt());
    auto* operation = new PairOperation(model(), device, m_previousMac, this);
    connect(operation, &PairOperation::passkeyShown, this, &KeyboardCard::showPasskey);
    connect(operation, &Operation::succeeded, this,
            [this, operation] { onPaired(operation->previousKept()); });
    connect(operation, &Operation::failed, this, &KeyboardCard::onPairFailed);
    if (!startOperation(operation)) {
        m_pairStatusLabel->setText(session().busyText());
        return;
    }
    // Forgets the number of the last pairing. Otherwise a new pairing that happened to show the
    // same number would be taken for one whose dialog the user had closed, and no dialog would
    // open.
    m_shownPasskey.clear();
    setStatus(Status::Running);
    m_pairStatusLabel->setText(tr("Pairing with %1...").arg(device.name));
}

// Called again as typing proceeds. Say 123456 arrives first: it differs from the empty
// m_shownPasskey, so a dialog opens, and later counts for it update that dialog. If the dialog is
// gone when 123456 comes again, the call returns at once; 654321 opens a new one.
void KeyboardCard::showPasskey(const QString& passkey, int typed)
{
    if (!m_passkeyDialog) {
        // Closed by the user: the pairing goes on, and the same number
        // typed further does not open it again; a new number does.
        if (passkey == m_shownPasskey)
            return;
        m_passkeyDialog = new PasskeyDialog(this);
        m_passkeyDialog->show();
    }
    m_shownPasskey = passkey;
    m_passkeyDialog->showPasskey(passkey, typed);
}

void KeyboardCard::closePasskeyDialog()
{
    if (m_passkeyDialog)
        m_passkeyDialog->close();
    // Cleared by hand because close() need not destroy the dialog at once. Until it is destroyed
    // the QPointer would still point to it, and a new passkey would go to a closed dialog.
    m_passkeyDialog = nullptr;
}

void KeyboardCard::onPaired(bool previousKept)
{
    closePasskeyDialog();
    setStatus(Status::Done);
    // Reads name and kind from the model, so the operation has to have stored the new keyboard
    // there before it reports success. The message below must follow, since this call clears the
    // line it is written to.
    showSavedPage();
    m_statusLabel->setText(previousKept
                               ? tr("Connected. The previous keyboard could not be removed and may still "
                                    "connect to the Move.")
                               : tr("Connected"));
}

// The scan results are left alone, so the same device can be tried again without another scan.
void KeyboardCard::onPairFailed(const OperationError& error)
{
    closePasskeyDialog();
    showError(error.detail());
    m_pairStatusLabel->setText(tr("Pair error: %1").arg(error.cutText(100)));
}

void KeyboardCard::unpair()
{
    // The address is taken once and handed to the operation, so a model change while it runs does
    // not alter which keyboard is unpaired.
    const QString mac = model().keyboardMac();
    if (mac.isEmpty())
        return;
    if (!session().isConnected()) {
        m_statusLabel->setText(tr("Connect to device first."));
        return;
    }
    auto* operation = new UnpairOperation(model(), mac, this);
    // Success moves to the scan page, which reads the model's address again to decide on the link
    // back. A failure leaves the saved page in place with the reason on its status line.
    connect(operation, &Operation::succeeded, this, [this] {
        setStatus(Status::Pending);
        showScanPage();
    });
    connect(operation, &Operation::failed, this, [this](const OperationError& error) {
        m_statusLabel->setText(tr("Unpair failed: %1").arg(error.cutText(80)));
    });
    if (!startOperation(operation)) {
        m_statusLabel->setText(session().busyText());
        return;
    }
    m_statusLabel->setText(tr("Unpairing..."));
}

} // namespace keyferry
