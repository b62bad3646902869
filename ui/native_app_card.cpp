#include "native_app_card.h"

#include "card_widgets.h"
#include "native_app_service.h"
#include "questions.h"
#include "settings.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace keyferry {

NativeAppCard::NativeAppCard(TabletSession& session, Settings& settings, QWidget* parent)
    : Card(QStringLiteral("native_app"), tr("Native App (Experimental)"), parent)
    , m_session(session)
    , m_settings(settings)
    , m_service(new NativeAppService(session, this))
{
    QVBoxLayout* layout = bodyLayout();
    layout->addWidget(widgets::wrapped(
        tr("Install KeyFerry on your Move so you can toggle Bluetooth, pair/unpair keyboards, and "
           "change language directly on the device \u2014 no computer needed."),
        body(), QStringLiteral("status")));
    layout->addSpacing(8);
    layout->addWidget(widgets::wrapped(
        tr("\u26A0 The Native App can be buggy and isn't recommended for general use. Install it "
           "only if you need to manage keyboards on the Move without your computer."),
        body(), QStringLiteral("dim")));
    layout->addSpacing(10);
    m_toggleButton = widgets::button(settings.nativeAppInstalled() ? tr("Uninstall") : tr("Install on Move"),
                                     body(), QStringLiteral("accent"), QStringLiteral("nativeAppButton"));
    m_toggleButton->setEnabled(false);
    m_statusLabel =
        widgets::label(QString(), body(), QStringLiteral("status"), QStringLiteral("nativeAppStatus"));
    QWidget* row = widgets::buttonRow(body(), m_toggleButton, m_statusLabel);
    m_busyIndicator = widgets::busyIndicator(row, QStringLiteral("nativeAppBusy"));
    layout->addWidget(row);

    connect(m_toggleButton, &QPushButton::clicked, this, &NativeAppCard::toggle);
    connect(&session, &TabletSession::stateChanged, this, &NativeAppCard::onStateChanged);
    connect(m_service, &NativeAppService::progress, m_statusLabel, &QLabel::setText);
    connect(m_service, &NativeAppService::installed, this, [this] { onFinished(true); });
    connect(m_service, &NativeAppService::uninstalled, this, [this] { onFinished(false); });
    connect(m_service, &NativeAppService::failed, this, &NativeAppCard::onFailed);
}

void NativeAppCard::onStateChanged(TabletSession::State state)
{
    if (state == TabletSession::State::Connected) {
        m_toggleButton->setEnabled(true);
    } else if (state == TabletSession::State::Lost) {
        m_toggleButton->setEnabled(false);
        setStatus(Status::Pending);
        m_statusLabel->clear();
    }
}

void NativeAppCard::toggle()
{
    if (!m_session.isConnected()) {
        m_statusLabel->setText(tr("Connect to device first."));
        return;
    }
    if (m_settings.nativeAppInstalled()) {
        questions::ask(
            this, QStringLiteral("uninstallNativeAppQuestion"), tr("Uninstall Native App"),
            tr("This will remove KeyFerry from your Move and briefly restart the interface. Continue?"),
            [this](bool yes) {
                if (yes)
                    start(false);
            });
        return;
    }
    questions::ask(
        this, QStringLiteral("installNativeAppQuestion"), tr("Install Native App"),
        tr("This installs KeyFerry on your Move and takes up to ~2 minutes.\n\n"
           "During setup the Move's screen will go blank and flicker once or twice \u2014 that's normal, "
           "not a crash. Please wait until this says \"Installed\" and don't close the app or unplug "
           "the Move.\n\nContinue?"),
        [this](bool yes) {
            if (yes)
                start(true);
        });
}

void NativeAppCard::start(bool install)
{
    setStatus(Status::Running);
    m_toggleButton->setEnabled(false);
    m_statusLabel->setText(tr("Starting..."));
    setWorking(true);
    m_session.pauseMonitor();
    if (install)
        m_service->install();
    else
        m_service->uninstall();
}

void NativeAppCard::onFinished(bool installed)
{
    setWorking(false);
    setStatus(installed ? Status::Done : Status::Pending);
    m_statusLabel->setText(installed ? tr("Installed") : QString());
    m_toggleButton->setText(installed ? tr("Uninstall") : tr("Install on Move"));
    m_toggleButton->setEnabled(true);
    m_settings.setNativeAppInstalled(installed);
    m_session.resumeMonitor(MONITOR_RESTART_DELAY_MS);
}

void NativeAppCard::onFailed(const QString& message)
{
    setWorking(false);
    showError(message);
    m_toggleButton->setEnabled(true);
    m_statusLabel->setText(tr("Error: %1").arg(message.left(100)));
    m_session.resumeMonitor();
}

void NativeAppCard::showRemoved()
{
    setStatus(Status::Pending);
    m_statusLabel->clear();
    m_toggleButton->setText(tr("Install on Move"));
}

void NativeAppCard::showTabletState(const DeviceState& state)
{
    if (!state.reached)
        return;
    setStatus(state.nativeAppInstalled ? Status::Done : Status::Pending);
    m_statusLabel->setText(state.nativeAppInstalled ? tr("Installed") : QString());
    m_toggleButton->setText(state.nativeAppInstalled ? tr("Uninstall") : tr("Install on Move"));
}

void NativeAppCard::setWorking(bool working)
{
    m_busyIndicator->setVisible(working);
}

} // namespace keyferry
