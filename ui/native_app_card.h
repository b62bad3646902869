#pragma once

// The Native App card: installs or removes the companion app on the tablet.

#include "card.h"
#include "keyboard/bluetooth.h"
#include "probe/device_probe.h"
#include "tablet_session.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace keyferry {

class NativeAppService;
class Settings;

class NativeAppCard final : public Card {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NativeAppCard)

public:
    // How long the link monitor waits after an install or uninstall: the
    // tablet's interface is restarting and answers slowly meanwhile.
    static constexpr int MONITOR_RESTART_DELAY_MS = 8000;

    NativeAppCard(TabletSession& session, Settings& settings, QWidget* parent = nullptr);

    // The app was removed by other means (the service card's cascade).
    void showRemoved();
    // Shows whether the tablet really has the app.
    void showTabletState(const DeviceState& state);

private:
    void onStateChanged(TabletSession::State state);
    void toggle();
    void start(bool install);
    void onFinished(bool installed);
    void onFailed(const QString& message);
    void setWorking(bool working);

    TabletSession& m_session;
    Settings& m_settings;
    NativeAppService* m_service = nullptr;
    QPushButton* m_toggleButton = nullptr;
    QProgressBar* m_busyIndicator = nullptr;
    QLabel* m_statusLabel = nullptr;
};

} // namespace keyferry
