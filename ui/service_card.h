#pragma once

// The Bluetooth Service card: the toggle for the reconnect service on the tablet.

#include "card.h"
#include "tablet_session.h"

class QLabel;
class QPushButton;

namespace keyferry {

class Settings;

class ServiceCard final : public Card {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ServiceCard)

public:
    ServiceCard(TabletSession& session, Settings& settings, QWidget* parent = nullptr);

private:
    void onStateChanged(TabletSession::State state);
    // Dot, status and button as the settings remember the service.
    void showFromSettings();

    TabletSession& m_session;
    Settings& m_settings;
    QPushButton* m_toggleButton = nullptr;
    QLabel* m_statusLabel = nullptr;
};

} // namespace keyferry
