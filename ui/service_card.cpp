#include "service_card.h"

#include "card_widgets.h"
#include "operations/service_operation.h"
#include "questions.h"
#include "tablet_model.h"
#include "tablet_session.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace keyferry {

ServiceCard::ServiceCard(TabletSession& session, TabletModel& model, QWidget* parent)
    : Card(QStringLiteral("service"), tr("Bluetooth Service"), session, model, parent)
{
    QVBoxLayout* layout = bodyLayout();
    layout->addWidget(
        widgets::wrapped(tr("Enables your Move to remember and reconnect to a Bluetooth keyboard."), body(),
                         QStringLiteral("status")));
    layout->addSpacing(8);
    m_toggleButton =
        widgets::button(tr("Enable"), body(), QStringLiteral("accent"), QStringLiteral("serviceButton"));
    // Stays off until updateActions() finds a connected session that is not busy.
    m_toggleButton->setEnabled(false);
    m_statusLabel =
        widgets::label(QString(), body(), QStringLiteral("status"), QStringLiteral("serviceStatus"));
    QWidget* row = widgets::buttonRow(body(), m_toggleButton, m_statusLabel);
    m_busyIndicator = widgets::busyIndicator(row, QStringLiteral("serviceBusy"));
    layout->addWidget(row);

    // Before a connection, On is what was remembered, not what the tablet was seen to have, so the
    // text asks for a check instead of saying "Enabled".
    if (model.service() == TabletModel::Service::On)
        m_statusLabel->setText(tr("Connect to verify"));
    connect(m_toggleButton, &QPushButton::clicked, this, &ServiceCard::toggle);
    connect(&model, &TabletModel::serviceChanged, this, &ServiceCard::showService);
    connect(&session, &TabletSession::connected, this, &ServiceCard::showService);
    // Without a link the dot and text can no longer be vouched for, so both are reset; the button
    // keeps its last label.
    connect(&session, &TabletSession::linkEnded, this, [this] {
        setStatus(Status::Pending);
        m_statusLabel->clear();
    });
}

void ServiceCard::updateActions()
{
    m_toggleButton->setEnabled(session().state() == TabletSession::State::Connected && !session().isBusy());
}

void ServiceCard::showService()
{
    // Checked before the switch, because for an unread part the model's value is not a fresh
    // answer from the tablet.
    if (model().unread() & TabletModel::Part::Service) {
        // Neither "Enabled" nor "disabled": the button keeps what the settings remember.
        setStatus(Status::Pending);
        m_statusLabel->setText(tr("Not read from the Move"));
        m_toggleButton->setText(model().service() == TabletModel::Service::On ? tr("Disable") : tr("Enable"));
        return;
    }
    switch (model().service()) {
    case TabletModel::Service::On:
        setStatus(Status::Done);
        m_statusLabel->setText(tr("Enabled"));
        m_toggleButton->setText(tr("Disable"));
        break;
    // Disabled differs from Off in that it is shown as an error, yet both offer "Enable".
    case TabletModel::Service::Disabled:
        setStatus(Status::Error);
        m_statusLabel->setText(tr("Bluetooth Service was disabled"));
        m_toggleButton->setText(tr("Enable"));
        break;
    case TabletModel::Service::Off:
        setStatus(Status::Pending);
        m_statusLabel->clear();
        m_toggleButton->setText(tr("Enable"));
        break;
    }
}

void ServiceCard::toggle()
{
    if (!session().isConnected()) {
        m_statusLabel->setText(tr("Connect to device first."));
        return;
    }
    // Only On counts as installed. With Disabled, a click therefore enables the service again and
    // asks nothing, even when the app is present.
    const bool installed = model().service() == TabletModel::Service::On;
    // Also an app only partly there: its crash protection and autostart go with it.
    if (installed && model().nativeAppState() != TabletModel::AppState::Absent) {
        questions::ask(
            this, QStringLiteral("disableServiceQuestion"), tr("Disable Bluetooth Service"),
            tr("The Native App on your Move depends on the Bluetooth Service. Disabling will also remove "
               "the Native App.\n\nContinue?"),
            [this](bool yes) {
                // A no leaves everything as it was: no operation has been created yet.
                if (yes)
                    start(true, true);
            });
        return;
    }
    start(installed, false);
}

void ServiceCard::start(bool disable, bool removeApp)
{
    using Action = ServiceOperation::Action;
    const Action action = !disable ? Action::Enable : removeApp ? Action::DisableWithApp : Action::Disable;
    auto* operation = new ServiceOperation(model(), action, this);
    connect(operation, &Operation::succeeded, this, [this, operation] {
        m_busyIndicator->hide();
        showService();
        // The service runs, but without the keyboard file it reconnects nothing.
        if (const auto& notSaved = operation->keyboardNotSaved())
            showFailure(*notSaved);
    });
    connect(operation, &Operation::failed, this, &ServiceCard::onFailed);
    if (!startOperation(operation)) {
        m_statusLabel->setText(session().busyText());
        return;
    }
    setStatus(Status::Running);
    m_busyIndicator->show();
    m_statusLabel->setText(disable ? tr("Disabling...") : tr("Enabling..."));
}

void ServiceCard::onFailed(const OperationError& error)
{
    m_busyIndicator->hide();
    showFailure(error);
}

void ServiceCard::showFailure(const OperationError& error)
{
    showError(error.detail());
    m_statusLabel->setText(tr("Error: %1").arg(error.cutText(100)));
}

} // namespace keyferry
