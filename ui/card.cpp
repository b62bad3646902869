#include "card.h"

#include "card_widgets.h"
#include "styles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace keyferry {

namespace {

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

Card::Card(const QString& name, const QString& title, QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("card_") + name);
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(16, 12, 16, 8);
    auto* heading = widgets::label(title, this, QStringLiteral("heading"), name + QStringLiteral("_title"));
    header->addWidget(heading);
    header->addStretch();
    header->addSpacing(8);
    m_dot = new QLabel(this);
    m_dot->setTextFormat(Qt::PlainText);
    m_dot->setObjectName(QStringLiteral("statusDot"));
    m_dot->setAccessibleName(tr("%1 status").arg(title));
    header->addWidget(m_dot);
    layout->addLayout(header);

    m_body = widgets::frame(this);
    m_bodyLayout = new QVBoxLayout(m_body);
    m_bodyLayout->setContentsMargins(16, 0, 16, 14);
    m_bodyLayout->setSpacing(0);
    layout->addWidget(m_body);

    m_dot->setText(glyph(m_status));
    styles::setStyleProperty(m_dot, "status", statusName(m_status));
}

void Card::setStatus(Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    m_dot->setText(glyph(status));
    m_dot->setAccessibleDescription(statusName(status));
    styles::setStyleProperty(m_dot, "status", statusName(status));
    emit statusChanged(status);
}

QString Card::glyph(Status status)
{
    switch (status) {
    case Status::Running: return QStringLiteral("\u25D4");
    case Status::Done: return QStringLiteral("\u25CF");
    case Status::Error: return QStringLiteral("\u2717");
    case Status::Pending: break;
    }
    return QStringLiteral("\u25CB");
}

} // namespace keyferry
