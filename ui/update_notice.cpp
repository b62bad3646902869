#include "update_notice.h"

#include "card_widgets.h"
#include "keyboard_layouts.h"
#include "operations/setup_again_operation.h"
#include "tablet_model.h"
#include "tablet_session.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace keyferry {

UpdateNotice::UpdateNotice(TabletSession& session, TabletModel& model, QWidget* parent)
    : QFrame(parent)
    , m_session(session)
    , m_model(model)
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
    connect(&model, &TabletModel::lostInUpdateChanged, this, &UpdateNotice::showLost);
    connect(&session, &TabletSession::stateChanged, this, &UpdateNotice::updateEnabled);
    connect(&session, &TabletSession::busyChanged, this, &UpdateNotice::updateEnabled);
}

void UpdateNotice::updateEnabled()
{
    m_restoreButton->setEnabled(m_session.state() == TabletSession::State::Connected && !m_session.isBusy());
    m_restoreButton->setToolTip(m_session.busyText());
}

void UpdateNotice::showLost(const LostSetup& lost)
{
    if (!lost.any()) {
        hide();
        return;
    }
    const QString language = tr("the %1 layout").arg(languageName(lost.layoutKey));
    QString what;
    if (lost.service && !lost.layoutKey.isEmpty())
        what = tr("the keyboard service and %1 were removed by the update.").arg(language);
    else if (lost.service)
        what = tr("the keyboard service was removed by the update.");
    else
        what = tr("%1 was removed by the update.").arg(language);
    // Both values go in through one arg() call, so a %1 or %2 inside the version is not taken for
    // a placeholder. With version 3.1 and only the service lost, this reads "The Move was updated
    // to 3.1; the keyboard service was removed by the update."
    m_textLabel->setText(tr("The Move was updated to %1; %2").arg(lost.firmwareVersion, what));
    updateEnabled();
    show();
}

void UpdateNotice::restore()
{
    auto* operation = new SetUpAgainOperation(m_model, this);
    connect(operation, &Operation::succeeded, this, [this] {
        hide();
        emit restored();
    });
    connect(operation, &Operation::failed, this, [this](const OperationError& error) {
        m_workFocus.giveBack();
        m_textLabel->setText(tr("Could not set up again: %1").arg(error.cutText(100)));
    });
    m_workFocus.hold(this);
    if (m_session.start(operation)) {
        m_textLabel->setText(tr("Setting up again..."));
        return;
    }
    m_workFocus.giveBack();
    m_textLabel->setText(m_session.busyText());
}

} // namespace keyferry
