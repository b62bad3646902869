#pragma once

// The Native App card: installs or removes the companion app on the tablet.

#include "card.h"
#include "tablet_session.h"

class QLabel;
class QPushButton;

namespace keyferry {

class Settings;

class NativeAppCard final : public Card {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NativeAppCard)

public:
    NativeAppCard(TabletSession& session, Settings& settings, QWidget* parent = nullptr);

private:
    void onStateChanged(TabletSession::State state);

    TabletSession& m_session;
    Settings& m_settings;
    QPushButton* m_toggleButton = nullptr;
    QLabel* m_statusLabel = nullptr;
};

} // namespace keyferry
