#include "native_app_card.h"

#include "card_widgets.h"
#include "settings.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace keyferry {

NativeAppCard::NativeAppCard(TabletSession& session, Settings& settings, QWidget* parent)
    : Card(QStringLiteral("native_app"), tr("Native App (Experimental)"), parent)
    , m_session(session)
    , m_settings(settings)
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
    m_toggleButton = widgets::button(tr("Install on Move"), body(), QStringLiteral("accent"),
                                     QStringLiteral("nativeAppButton"));
    m_toggleButton->setEnabled(false);
    m_statusLabel =
        widgets::label(QString(), body(), QStringLiteral("status"), QStringLiteral("nativeAppStatus"));
    layout->addWidget(widgets::buttonRow(body(), m_toggleButton, m_statusLabel));

    connect(&session, &TabletSession::stateChanged, this, &NativeAppCard::onStateChanged);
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

} // namespace keyferry
