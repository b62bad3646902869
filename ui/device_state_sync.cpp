/*
 * Brings the saved settings in line with what the tablet reports after a connection. The session's
 * connected signal starts a probe, which runs as a session job, and its result goes to
 * applyProbeResult. There the firmware version is compared with the saved one, the settings are
 * updated, and the signals go out last, so that listeners read settings that already match.
 */
#include "device_state_sync.h"

#include "card.h"
#include "companion/native_app_installer.h"
#include "settings.h"
#include "tablet_session.h"

namespace keyferry {

DeviceStateSync::DeviceStateSync(TabletSession& session, Settings& settings, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_settings(settings)
{
    connect(&session, &TabletSession::connected, this, [this](const QString& address) {
        // Set before the probe, because the result is compared and stored under this address.
        m_address = address;
        probe();
    });
}

void DeviceStateSync::probe()
{
    // Keyboard address and name are copied into the job, which therefore does not read the
    // settings while it runs. A failed job is ignored, so the settings stay as they were.
    m_session.run(
        this,
        [mac = m_settings.keyboardMac().toStdString(),
         name = config::textValue(m_settings.map(), "keyboard_name")](SSHClient& ssh) {
            DeviceState state = verifyDeviceState(ssh, mac, name);
            const auto app = companion::installState(ssh);
            state.nativeAppInstalled = app == companion::InstallState::Complete;
            state.nativeAppIncomplete = app == companion::InstallState::Partial;
            return state;
        },
        [this](const DeviceState& state) { applyProbeResult(state); }, [](const QString&) {});
}

void DeviceStateSync::applyProbeResult(const DeviceState& state)
{
    // Read before followTablet below can overwrite it.
    const bool serviceRemembered = m_settings.serviceInstalled();

    // A firmware update replaces the root file system: the service's unit and
    // the patched library go, the home folder stays.
    LostSetup lost;
    const QString version = QString::fromStdString(state.firmwareVersion);
    const QString known = m_settings.firmwareVersion(m_address);
    // Both versions must be known: a first connection, with nothing saved, counts as no update.
    // Saved "1.0" against a reported "1.1" does, and then the missing parts are collected.
    if (state.reached && !version.isEmpty() && !known.isEmpty() && version != known) {
        lost.firmwareVersion = version;
        lost.service = serviceRemembered && !state.serviceInstalled;
        if (!state.layoutActive)
            lost.layoutKey = QString::fromStdString(state.layoutKey);
    }
    // Saving the new version makes the comparison equal next time, so the loss is announced once.
    if (state.reached && !version.isEmpty() && version != known)
        m_settings.setFirmwareVersion(m_address, version);

    if (!version.isEmpty())
        Card::setFirmwareVersion(version);
    m_settings.followTablet(state);
    emit stateVerified(state, serviceRemembered);
    if (lost.any())
        emit updateRemovedSetup(lost);
}

} // namespace keyferry
