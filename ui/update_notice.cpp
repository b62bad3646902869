#include "update_notice.h"

#include "card_widgets.h"
#include "keyboard_layouts.h"
#include "language/layout_patcher.h"
#include "service/service_installer.h"
#include "settings.h"
#include "tablet_session.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace keyferry {

UpdateNotice::UpdateNotice(TabletSession& session, Settings& settings, QWidget* parent)
    : QFrame(parent)
    , m_session(session)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("updateNotice"));
    setAttribute(Qt::WA_StyledBackground);
    styles::setStyleProperty(this, "surface", QStringLiteral("card"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(8);
    m_textLabel =
        widgets::label(QString(), this, QStringLiteral("plain"), QStringLiteral("updateNoticeText"));
    m_textLabel->setWordWrap(true);
    layout->addWidget(m_textLabel);
    m_restoreButton = widgets::button(tr("Set Up Again"), this, QStringLiteral("accent"),
                                      QStringLiteral("restoreSetupButton"));
    layout->addWidget(m_restoreButton, 0, Qt::AlignLeft);
    hide();

    connect(m_restoreButton, &QPushButton::clicked, this, &UpdateNotice::restore);
    connect(&session, &TabletSession::stateChanged, this, [this](TabletSession::State state) {
        m_restoreButton->setEnabled(state == TabletSession::State::Connected);
    });
}

void UpdateNotice::showLost(const LostSetup& lost)
{
    m_lost = lost;
    const QString language = tr("the %1 layout").arg(layoutNameFor(lost.layoutKey));
    QString what;
    if (lost.service && !lost.layoutKey.isEmpty())
        what = tr("the keyboard service and %1 were removed by the update.").arg(language);
    else if (lost.service)
        what = tr("the keyboard service was removed by the update.");
    else
        what = tr("%1 was removed by the update.").arg(language);
    m_textLabel->setText(tr("The Move was updated to %1; %2").arg(lost.firmwareVersion, what));
    m_restoreButton->setEnabled(m_session.isConnected());
    show();
}

void UpdateNotice::restore()
{
    m_restoreButton->setEnabled(false);
    m_textLabel->setText(tr("Setting up again..."));
    m_session.pauseMonitor();
    m_session.run(
        this,
        [lost = m_lost, mac = m_settings.keyboardMac().toStdString()](SSHClient& ssh) {
            if (lost.service) {
                install(ssh);
                if (!mac.empty())
                    saveKeyboardMac(ssh, mac);
            }
            if (!lost.layoutKey.isEmpty())
                applyLayout(ssh, lost.layoutKey.toStdString());
        },
        [this] {
            if (m_lost.service)
                m_settings.setServiceInstalled(true);
            hide();
            m_session.resumeMonitor();
            emit restored();
        },
        [this](const QString& message) {
            m_textLabel->setText(tr("Could not set up again: %1").arg(message.left(100)));
            m_restoreButton->setEnabled(true);
            m_session.resumeMonitor();
        });
}

} // namespace keyferry
