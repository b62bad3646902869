#pragma once

// The Bluetooth Service card: the toggle for the reconnect service on the tablet.

#include "card.h"
#include "keyboard/bluetooth.h"
#include "probe/device_probe.h"
#include "tablet_session.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace keyferry {

class ReconnectService;
class Settings;

class ServiceCard final : public Card {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ServiceCard)

public:
    // How long the link monitor waits after the companion app was removed too.
    static constexpr int MONITOR_RESTART_DELAY_MS = 8000;

    ServiceCard(TabletSession& session, Settings& settings, QWidget* parent = nullptr);

    // Shows what the tablet really has; `remembered` is what the settings said before.
    void showTabletState(const DeviceState& state, bool remembered);

signals:
    // Disabling the service removed the companion app as well.
    void nativeAppRemoved();

private:
    void onStateChanged(TabletSession::State state);
    // Dot, status and button as the settings remember the service.
    void showFromSettings();
    void toggle();
    void start(bool disable, bool removeApp);
    void onEnabled();
    void onDisabled(bool appRemoved);
    void onFailed(const QString& message);

    TabletSession& m_session;
    Settings& m_settings;
    ReconnectService* m_service = nullptr;
    QPushButton* m_toggleButton = nullptr;
    QProgressBar* m_busyIndicator = nullptr;
    QLabel* m_statusLabel = nullptr;
};

} // namespace keyferry
