#include "keyboard_card.h"

#include "card_widgets.h"
#include "keyboard_service.h"
#include "language_row.h"
#include "passkey_dialog.h"
#include "settings.h"

#include <QColor>
#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace keyferry {

namespace {

constexpr int MacRole = Qt::UserRole;
constexpr int NameRole = Qt::UserRole + 1;
constexpr int KeyboardRole = Qt::UserRole + 2;

} // namespace

KeyboardCard::KeyboardCard(TabletSession& session, Settings& settings, QWidget* parent)
    : Card(QStringLiteral("keyboard"), tr("Keyboard"), parent)
    , m_session(session)
    , m_settings(settings)
    , m_service(new KeyboardService(session, this))
{
    QVBoxLayout* layout = bodyLayout();
    layout->addWidget(
        widgets::wrapped(tr("After pairing, your keyboard will stay connected even after closing this app."),
                         body(), QStringLiteral("status")));
    layout->addSpacing(10);
    layout->addWidget(buildSavedPage());
    layout->addWidget(buildScanPage());

    connect(&session, &TabletSession::stateChanged, this, &KeyboardCard::onStateChanged);
    connect(m_service, &KeyboardService::scanFinished, this, &KeyboardCard::showScanResult);
    connect(m_service, &KeyboardService::scanFailed, this, [this](const QString& message) {
        m_scanButton->setEnabled(true);
        m_scanStatusLabel->setText(tr("Scan error: %1").arg(message.left(100)));
    });
    connect(m_service, &KeyboardService::passkeyShown, this, &KeyboardCard::showPasskey);
    connect(m_service, &KeyboardService::pairFinished, this, &KeyboardCard::onPaired);
    connect(m_service, &KeyboardService::pairFailed, this, &KeyboardCard::onPairFailed);
    connect(m_service, &KeyboardService::unpairFinished, this, &KeyboardCard::onUnpaired);
    connect(m_service, &KeyboardService::unpairFailed, this, [this](const QString& message) {
        m_unpairButton->setEnabled(true);
        m_statusLabel->setText(tr("Unpair failed: %1").arg(message.left(80)));
    });

    if (!settings.keyboardMac().isEmpty())
        showSavedPage();
    else
        showScanPage();
}

QWidget* KeyboardCard::buildSavedPage()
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
    m_statusLabel = widgets::label(QString(), m_savedPage, status, QStringLiteral("keyboardStatus"));
    saved->addWidget(m_statusLabel);
    saved->addSpacing(8);
    m_languageRow = new LanguageRow(m_session, m_settings, m_savedPage);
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
    return m_savedPage;
}

QWidget* KeyboardCard::buildScanPage()
{
    const QString status = QStringLiteral("status");
    m_scanPage = widgets::frame(body(), QStringLiteral("scanPage"));
    auto* scan = new QVBoxLayout(m_scanPage);
    scan->setContentsMargins(0, 0, 0, 0);
    scan->setSpacing(0);
    m_backLink = widgets::label(tr("\u2190 Back to saved keyboard"), m_scanPage, QStringLiteral("link"),
                                QStringLiteral("backLink"));
    m_backLink->setAccessibleName(m_backLink->text());
    m_backLink->setCursor(Qt::PointingHandCursor);
    m_backLink->installEventFilter(this);
    scan->addSpacing(16);
    scan->addWidget(m_backLink);
    scan->addSpacing(4);
    scan->addWidget(widgets::wrapped(
        tr("Put your keyboard in pairing mode. If it's connected to another device, remove it there first."),
        m_scanPage, status));
    scan->addSpacing(8);
    m_scanButton = widgets::button(tr("Scan for Keyboards"), m_scanPage, QStringLiteral("blue"),
                                   QStringLiteral("scanButton"));
    m_scanButton->setEnabled(false);
    m_scanStatusLabel = widgets::label(QString(), m_scanPage, status, QStringLiteral("scanStatus"));
    scan->addWidget(widgets::buttonRow(m_scanPage, m_scanButton, m_scanStatusLabel));
    m_deviceList = new QListWidget(m_scanPage);
    m_deviceList->setObjectName(QStringLiteral("deviceList"));
    m_deviceList->setAccessibleName(tr("Devices found"));
    m_deviceList->setSelectionMode(QAbstractItemView::SingleSelection);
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

    connect(m_scanButton, &QPushButton::clicked, this, &KeyboardCard::scan);
    connect(m_pairButton, &QPushButton::clicked, this, &KeyboardCard::pairSelected);
    return m_scanPage;
}

void KeyboardCard::showSavedPage()
{
    m_scanPage->hide();
    m_nameLabel->setText(m_settings.keyboardName());
    m_statusLabel->clear();
    m_savedPage->show();
}

void KeyboardCard::showScanPage()
{
    m_previousMac = m_settings.keyboardMac();
    m_savedPage->hide();
    m_scanStatusLabel->clear();
    m_pairStatusLabel->clear();
    m_deviceList->clear();
    m_deviceList->hide();
    m_pairRow->hide();
    m_pairButton->setEnabled(true);
    m_backLink->setVisible(!m_previousMac.isEmpty());
    m_scanPage->show();
}

void KeyboardCard::onStateChanged(TabletSession::State state)
{
    if (state == TabletSession::State::Connected) {
        m_scanButton->setEnabled(true);
        if (!m_settings.keyboardMac().isEmpty()) {
            setStatus(Status::Done);
            showSavedPage();
        } else {
            setStatus(Status::Pending);
            showScanPage();
        }
    } else if (state == TabletSession::State::Lost) {
        m_scanButton->setEnabled(false);
        setStatus(Status::Pending);
        m_statusLabel->clear();
    }
}

void KeyboardCard::showTabletState(const DeviceState& state)
{
    if (!state.reached)
        return;
    // A user who went looking for another keyboard stays where they are.
    if (m_scanPage->isVisible() && !m_previousMac.isEmpty() && !m_settings.keyboardMac().isEmpty())
        return;
    if (m_settings.keyboardMac().isEmpty()) {
        setStatus(Status::Pending);
        showScanPage();
        return;
    }
    showSavedPage();
    if (state.keyboardConnected) {
        setStatus(Status::Done);
        m_statusLabel->setText(tr("Connected"));
    } else {
        setStatus(Status::Running);
        m_statusLabel->setText(state.keyboardPaired ? tr("Paired but not connected") : tr("Not connected"));
    }
}

void KeyboardCard::scan()
{
    if (!m_session.isConnected()) {
        m_scanStatusLabel->setText(tr("Connect to device first."));
        return;
    }
    m_scanButton->setEnabled(false);
    m_scanStatusLabel->setText(tr("Scanning for 15 seconds..."));
    m_deviceList->clear();
    m_deviceList->hide();
    m_pairRow->hide();
    m_service->scan();
}

void KeyboardCard::showScanResult(const std::vector<ScannedDevice>& devices)
{
    m_scanButton->setEnabled(true);
    m_deviceList->clear();
    if (devices.empty()) {
        m_scanStatusLabel->setText(tr("No devices found. Try again."));
        return;
    }
    m_scanStatusLabel->setText(tr("Found %1 device(s). Select yours:").arg(devices.size()));
    // Keyboards come first; a device without a name is shown by its address.
    for (const auto& device : devices) {
        const QString name = QString::fromStdString(device.name);
        const QString mac = QString::fromStdString(device.mac);
        QString text =
            device.named ? QStringLiteral("%1  (%2)").arg(name, mac) : tr("Unnamed device  (%1)").arg(mac);
        if (!device.keyboard)
            text += tr("  \u2013 not a keyboard");
        auto* item = new QListWidgetItem(text, m_deviceList);
        item->setData(MacRole, mac);
        item->setData(NameRole, name);
        item->setData(KeyboardRole, device.keyboard);
        if (!device.keyboard)
            item->setForeground(QColor(styles::FG_DIM));
    }
    m_deviceList->show();
    m_pairButton->setEnabled(true);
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
    if (!m_session.isConnected()) {
        m_pairStatusLabel->setText(tr("Connect to device first."));
        return;
    }
    const ScannedDevice device{selected.first()->data(MacRole).toString().toStdString(),
                               selected.first()->data(NameRole).toString().toStdString()};
    m_pairButton->setEnabled(false);
    setStatus(Status::Running);
    m_pairStatusLabel->setText(tr("Pairing with %1...").arg(QString::fromStdString(device.name)));
    m_shownPasskey.clear();
    m_service->pair(device, m_previousMac);
}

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
    m_passkeyDialog = nullptr;
}

void KeyboardCard::onPaired(const ScannedDevice& device)
{
    closePasskeyDialog();
    setStatus(Status::Done);
    m_settings.setKeyboard(QString::fromStdString(device.mac), QString::fromStdString(device.name));
    showSavedPage();
    m_statusLabel->setText(tr("Connected"));
}

void KeyboardCard::onPairFailed(const QString& message)
{
    closePasskeyDialog();
    showError(message);
    m_pairButton->setEnabled(true);
    m_pairStatusLabel->setText(tr("Pair error: %1").arg(message.left(100)));
}

void KeyboardCard::unpair()
{
    const QString mac = m_settings.keyboardMac();
    if (mac.isEmpty())
        return;
    if (!m_session.isConnected()) {
        m_statusLabel->setText(tr("Connect to device first."));
        return;
    }
    m_unpairButton->setEnabled(false);
    m_statusLabel->setText(tr("Unpairing..."));
    m_service->unpair(mac);
}

void KeyboardCard::onUnpaired()
{
    m_unpairButton->setEnabled(true);
    m_settings.forgetKeyboard();
    setStatus(Status::Pending);
    showScanPage();
}

// The back link is a label: a left click on it returns to the saved page.
bool KeyboardCard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_backLink && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        showSavedPage();
        return true;
    }
    return Card::eventFilter(watched, event);
}

} // namespace keyferry
