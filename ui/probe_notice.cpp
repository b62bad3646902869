/*
 * Turns the model's set of unread parts into one sentence with a button, and stays hidden while
 * that set is empty. The model's unreadChanged signal drives the text and the visibility, while
 * the session's state and busy signals decide whether the button can be pressed. A press is passed
 * on as readAgainRequested, so the reading itself is left to whoever listens to that signal.
 */
#include "probe_notice.h"

#include "card_widgets.h"
#include "tablet_session.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace keyferry {

ProbeNotice::ProbeNotice(TabletSession& session, TabletModel& model, QWidget* parent)
    : QFrame(parent)
    , m_session(session)
{
    setObjectName(QStringLiteral("probeNotice"));
    setAttribute(Qt::WA_StyledBackground);
    styles::setStyleProperty(this, "surface", QStringLiteral("card"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(8);
    m_textLabel = widgets::label(QString(), this, QStringLiteral("plain"), QStringLiteral("probeNoticeText"));
    m_textLabel->setWordWrap(true);
    layout->addWidget(m_textLabel);
    m_readAgainButton =
        widgets::button(tr("Read Again"), this, QStringLiteral("accent"), QStringLiteral("readAgainButton"));
    layout->addWidget(m_readAgainButton, 0, Qt::AlignLeft);
    // Hidden until showUnread() is told of at least one unread part.
    hide();

    connect(m_readAgainButton, &QPushButton::clicked, this, &ProbeNotice::readAgainRequested);
    connect(&model, &TabletModel::unreadChanged, this, &ProbeNotice::showUnread);
    connect(&session, &TabletSession::stateChanged, this, &ProbeNotice::updateEnabled);
    connect(&session, &TabletSession::busyChanged, this, &ProbeNotice::updateEnabled);
}

void ProbeNotice::updateEnabled()
{
    m_readAgainButton->setEnabled(m_session.state() == TabletSession::State::Connected &&
                                  !m_session.isBusy());
    m_readAgainButton->setToolTip(m_session.busyText());
}

void ProbeNotice::showUnread(TabletModel::Parts unread)
{
    if (!unread) {
        hide();
        return;
    }
    // Service and Language together read "the Bluetooth service, the keyboard language"; the order
    // is that of the checks below.
    QStringList parts;
    if (unread & TabletModel::Part::Service)
        parts << tr("the Bluetooth service");
    if (unread & TabletModel::Part::Keyboard)
        parts << tr("the keyboard");
    if (unread & TabletModel::Part::Language)
        parts << tr("the keyboard language");
    if (unread & TabletModel::Part::App)
        parts << tr("the Native App");
    m_textLabel->setText(
        tr("The Move did not answer in time, so this was not read: %1. What the window shows of it may "
           "be out of date.")
            .arg(parts.join(QStringLiteral(", "))));
    // The session's signals may not have fired since construction, so the button's state is
    // brought up to date before it becomes visible.
    updateEnabled();
    show();
}

} // namespace keyferry
