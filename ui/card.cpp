/*
 * Builds the frame the cards share and keeps its dot, error link and busy note in step with the
 * card's status and the session. Session signals lead to updateActions(), which the derived class
 * supplies, and a change of operation also refreshes the note about work requested elsewhere. Work
 * of the card's own goes through startOperation(), which holds the keyboard focus until
 * onOperationChanged() hears that the work has ended. An error's text is stored apart from the
 * status, so that a report can be put together when the user asks for it.
 */
#include "card.h"

#include "card_widgets.h"
#include "styles.h"

#include "host/diagnostics_log.h"
#include "operations/operation.h"
#include "tablet_model.h"
#include "tablet_session.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace keyferry {

namespace {

// These words go into the dot's style property and its accessible description. They are not
// translated, so a style rule can match them in any language.
QString statusName(Card::Status status)
{
    switch (status) {
    case Card::Status::Running: return QStringLiteral("running");
    case Card::Status::Done: return QStringLiteral("done");
    case Card::Status::Error: return QStringLiteral("error");
    case Card::Status::Pending: break;
    }
    return QStringLiteral("pending");
}

} // namespace

Card::Card(const QString& name, const QString& title, TabletSession& session, TabletModel& model,
           QWidget* parent)
    : QFrame(parent)
    , m_session(session)
    , m_model(model)
{
    setObjectName(QStringLiteral("card_") + name);
    // Read out while the focus waits on the card during its work.
    setAccessibleName(title);
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(16, 12, 16, 8);
    auto* heading = widgets::label(title, this, QStringLiteral("heading"), name + QStringLiteral("_title"));
    header->addWidget(heading);
    header->addStretch();
    m_copyDetailsLink = widgets::linkButton(tr("Copy details"), this, QStringLiteral("copyDetails"));
    m_copyDetailsLink->setToolTip(tr("Copies a report of this error for a bug report"));
    connect(m_copyDetailsLink, &QPushButton::clicked, this, &Card::copyDetails);
    m_copyDetailsLink->hide();
    header->addWidget(m_copyDetailsLink);
    header->addSpacing(8);
    m_dot = new QLabel(this);
    m_dot->setTextFormat(Qt::PlainText);
    m_dot->setObjectName(QStringLiteral("statusDot"));
    m_dot->setAccessibleName(tr("%1 status").arg(title));
    header->addWidget(m_dot);
    layout->addLayout(header);

    m_body = widgets::frame(this);
    m_bodyLayout = new QVBoxLayout(m_body);
    m_bodyLayout->setContentsMargins(16, 0, 16, 0);
    m_bodyLayout->setSpacing(0);
    layout->addWidget(m_body);

    auto* footer = new QVBoxLayout;
    footer->setContentsMargins(16, 0, 16, 14);
    m_busyNote = widgets::label(QString(), this, QStringLiteral("dim"), QStringLiteral("busyNote"));
    m_busyNote->setWordWrap(true);
    m_busyNote->hide();
    footer->addWidget(m_busyNote);
    layout->addLayout(footer);
    // updateActions() is pure virtual here, so the constructor only connects it; it must not be
    // called before the derived class is built.
    connect(&session, &TabletSession::currentOperationChanged, this, &Card::onOperationChanged);
    connect(&session, &TabletSession::busyChanged, this, [this] { updateActions(); });
    connect(&session, &TabletSession::stateChanged, this, [this] { updateActions(); });

    // Set by hand because setStatus() returns early for the status the card already has.
    m_dot->setText(glyph(m_status));
    styles::setStyleProperty(m_dot, "status", statusName(m_status));
}

void Card::setStatus(Status status)
{
    // Done before the early return below, so the link goes away for any status but Error, changed
    // or not.
    if (status != Status::Error)
        m_copyDetailsLink->hide();
    if (status == m_status)
        return;
    m_status = status;
    m_dot->setText(glyph(status));
    m_dot->setAccessibleDescription(statusName(status));
    styles::setStyleProperty(m_dot, "status", statusName(status));
    emit statusChanged(status);
}

bool Card::othersAreWorking() const
{
    const Operation* running = m_session.currentOperation();
    if (!running)
        return false;
    // The requester may be a control deep inside the card, so its parents are searched up to the
    // top. An operation without a requester counts as someone else's.
    for (const QObject* requester = running->requester(); requester; requester = requester->parent())
        if (requester == this)
            return false;
    return true;
}

void Card::onOperationChanged(Operation* operation)
{
    // The answer comes from the session, not from the argument. With no operation running it is
    // false, which keeps the null operation from being used in the next line.
    const bool others = othersAreWorking();
    m_busyNote->setText(others ? operation->busyText() : QString());
    m_busyNote->setVisible(others);
    updateActions();
    if (!operation && m_working) {
        m_working = false;
        // Once every control has heard that the work ended and is enabled again.
        QMetaObject::invokeMethod(
            this, [this] { m_workFocus.giveBack(); }, Qt::QueuedConnection);
    }
}

bool Card::startOperation(Operation* operation)
{
    // The focus is held before the start, since starting can switch off the control that has it.
    // If the session refuses, it is given back at once; otherwise that waits for the end of the
    // work.
    m_workFocus.hold(this);
    m_working = m_session.start(operation);
    if (!m_working)
        m_workFocus.giveBack();
    return m_working;
}

void Card::placeInTabOrder(std::initializer_list<QWidget*> parts)
{
    // Each part goes after the last control of the one before it, beginning at the header's link.
    // A part with no control that Tab reaches leaves this position unchanged.
    QWidget* last = m_copyDetailsLink;
    for (QWidget* part : parts)
        if (part)
            last = widgets::placeInTabOrderAfter(last, part);
}

void Card::showError(const QString& message)
{
    // Stored before the status changes, so that a listener to statusChanged() which asks for
    // errorDetails() gets the new message. A second error in a row emits no signal but still
    // replaces the text.
    m_errorMessage = message;
    setStatus(Status::Error);
    m_copyDetailsLink->show();
}

QString Card::errorDetails() const
{
    QStringList report{
        tr("Error: %1").arg(m_errorMessage), tr("KeyFerry version: %1").arg(QStringLiteral(KEYFERRY_VERSION)),
        tr("Move firmware: %1")
            .arg(m_model.firmwareVersion().isEmpty() ? tr("unknown") : m_model.firmwareVersion()),
        QString(), tr("Last lines of the log:")};
    report << diagnostics::lastLines(40);
    return report.join(QLatin1Char('\n'));
}

void Card::copyDetails()
{
    QGuiApplication::clipboard()->setText(errorDetails());
}

QString Card::glyph(Status status)
{
    // No default case, so a compiler that checks switches can point out a status added later;
    // Pending leaves the switch for the hollow circle below.
    switch (status) {
    case Status::Running: return QStringLiteral("\u25D4");
    case Status::Done: return QStringLiteral("\u25CF");
    case Status::Error: return QStringLiteral("\u2717");
    case Status::Pending: break;
    }
    return QStringLiteral("\u25CB");
}

} // namespace keyferry
