#include "service_card.h"

#include "card_widgets.h"
#include "settings.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace keyferry {

ServiceCard::ServiceCard(TabletSession& session, Settings& settings, QWidget* parent)
    : Card(QStringLiteral("service"), tr("Bluetooth Service"), parent)
    , m_session(session)
    , m_settings(settings)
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
    layout->addWidget(widgets::buttonRow(body(), m_toggleButton, m_statusLabel));

    if (settings.serviceInstalled())
        m_statusLabel->setText(tr("Connect to verify"));
    connect(&session, &TabletSession::stateChanged, this, &ServiceCard::onStateChanged);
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

} // namespace keyferry
