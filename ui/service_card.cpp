#include "service_card.h"

#include "card_widgets.h"
#include "questions.h"
#include "reconnect_service.h"
#include "settings.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace keyferry {

ServiceCard::ServiceCard(TabletSession& session, Settings& settings, QWidget* parent)
    : Card(QStringLiteral("service"), tr("Bluetooth Service"), parent)
    , m_session(session)
    , m_settings(settings)
    , m_service(new ReconnectService(session, this))
{
    QVBoxLayout* layout = bodyLayout();
    layout->addWidget(
        widgets::wrapped(tr("Enables your Move to remember and reconnect to a Bluetooth keyboard."), body(),
                         QStringLiteral("status")));
    layout->addSpacing(8);
    m_toggleButton =
        widgets::button(tr("Enable"), body(), QStringLiteral("accent"), QStringLiteral("serviceButton"));
    m_toggleButton->setEnabled(false);
    m_statusLabel =
        widgets::label(QString(), body(), QStringLiteral("status"), QStringLiteral("serviceStatus"));
    QWidget* row = widgets::buttonRow(body(), m_toggleButton, m_statusLabel);
    m_busyIndicator = widgets::busyIndicator(row, QStringLiteral("serviceBusy"));
    layout->addWidget(row);

    if (settings.serviceInstalled())
        m_statusLabel->setText(tr("Connect to verify"));
    connect(m_toggleButton, &QPushButton::clicked, this, &ServiceCard::toggle);
    connect(&session, &TabletSession::stateChanged, this, &ServiceCard::onStateChanged);
    connect(m_service, &ReconnectService::enabled, this, &ServiceCard::onEnabled);
    connect(m_service, &ReconnectService::disabled, this, &ServiceCard::onDisabled);
    connect(m_service, &ReconnectService::failed, this, &ServiceCard::onFailed);
}

void ServiceCard::onStateChanged(TabletSession::State state)
{
    if (state == TabletSession::State::Connected) {
        m_toggleButton->setEnabled(true);
        showFromSettings();
    } else if (state == TabletSession::State::Lost) {
        m_toggleButton->setEnabled(false);
        setStatus(Status::Pending);
        m_statusLabel->clear();
    }
}

void ServiceCard::showFromSettings()
{
    if (m_settings.serviceInstalled()) {
        setStatus(Status::Done);
        m_statusLabel->setText(tr("Enabled"));
        m_toggleButton->setText(tr("Disable"));
    } else {
        setStatus(Status::Pending);
        m_statusLabel->clear();
        m_toggleButton->setText(tr("Enable"));
    }
}

void ServiceCard::showTabletState(const DeviceState& state, bool remembered)
{
    if (state.serviceInstalled) {
        setStatus(Status::Done);
        m_statusLabel->setText(tr("Enabled"));
        m_toggleButton->setText(tr("Disable"));
    } else if (remembered) {
        setStatus(Status::Error);
        m_statusLabel->setText(tr("Bluetooth Service was disabled"));
        m_toggleButton->setText(tr("Enable"));
    } else {
        setStatus(Status::Pending);
        m_statusLabel->clear();
    }
}

void ServiceCard::toggle()
{
    if (!m_session.isConnected()) {
        m_statusLabel->setText(tr("Connect to device first."));
        return;
    }
    const bool installed = m_settings.serviceInstalled();
    const bool app = m_settings.nativeAppInstalled();
    if (installed && app) {
        questions::ask(
            this, QStringLiteral("disableServiceQuestion"), tr("Disable Bluetooth Service"),
            tr("The Native App on your Move depends on the Bluetooth Service. Disabling will also remove "
               "the Native App.\n\nContinue?"),
            [this](bool yes) {
                if (yes)
                    start(true, true);
            });
        return;
    }
    start(installed, false);
}

void ServiceCard::start(bool disable, bool removeApp)
{
    setStatus(Status::Running);
    m_toggleButton->setEnabled(false);
    m_busyIndicator->show();
    m_session.pauseMonitor();
    if (disable) {
        m_statusLabel->setText(tr("Disabling..."));
        m_service->disable(removeApp);
    } else {
        m_statusLabel->setText(tr("Enabling..."));
        m_service->enable();
    }
}

void ServiceCard::onEnabled()
{
    m_busyIndicator->hide();
    setStatus(Status::Done);
    m_statusLabel->setText(tr("Enabled"));
    m_toggleButton->setText(tr("Disable"));
    m_toggleButton->setEnabled(true);
    m_settings.setServiceInstalled(true);
    if (const QString mac = m_settings.keyboardMac(); !mac.isEmpty())
        m_service->writeKeyboardFile(mac);
    m_session.resumeMonitor();
}

void ServiceCard::onDisabled(bool appRemoved)
{
    m_busyIndicator->hide();
    setStatus(Status::Pending);
    m_statusLabel->clear();
    m_toggleButton->setText(tr("Enable"));
    m_toggleButton->setEnabled(true);
    m_settings.setServiceRemoved(appRemoved);
    if (appRemoved)
        emit nativeAppRemoved();
    m_session.resumeMonitor(appRemoved ? MONITOR_RESTART_DELAY_MS : 0);
}

void ServiceCard::onFailed(const QString& message)
{
    m_busyIndicator->hide();
    showError(message);
    m_statusLabel->setText(tr("Error: %1").arg(message.left(100)));
    m_toggleButton->setEnabled(true);
    m_session.resumeMonitor();
}

} // namespace keyferry
