#pragma once

// The tablet is the truth: after every connection its real state is read in
// the background, the settings follow it, and the cards are told. A firmware
// update that removed what the user had set up is announced, not repaired
// behind the user's back.

#include "keyboard/bluetooth.h"
#include "probe/device_probe.h"

#include <QObject>
#include <QString>

namespace keyferry {

class Settings;
class TabletSession;

// What a firmware update took away, to be set up again on request.
struct LostSetup {
    QString firmwareVersion;
    bool service = false;
    QString layoutKey; // empty when the language survived
    bool any() const { return service || !layoutKey.isEmpty(); }
};

class DeviceStateSync final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeviceStateSync)

public:
    DeviceStateSync(TabletSession& session, Settings& settings, QObject* parent = nullptr);

    // Reads the tablet's state again.
    void probe();
    // Where a probe's result lands: the settings follow it and the cards are told.
    void applyProbeResult(const DeviceState& state);

signals:
    // The settings now follow the tablet; `serviceRemembered` is what they said of the service before.
    void stateVerified(const keyferry::DeviceState& state, bool serviceRemembered);
    void updateRemovedSetup(const keyferry::LostSetup& lost);

private:
    TabletSession& m_session;
    Settings& m_settings;
    QString m_address;
};

} // namespace keyferry
