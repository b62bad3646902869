/*
 * Each request becomes a job for the session's run(), with one callback for success and one for
 * failure that emit the matching signals. Pairing also emits passkeyShown from inside the job
 * itself, before the outcome is known.
 */
#include "keyboard_service.h"

#include "service/service_installer.h"
#include "tablet_session.h"

namespace keyferry {

KeyboardService::KeyboardService(TabletSession& session, QObject* parent)
    : QObject(parent)
    , m_session(session)
{
}

void KeyboardService::scan()
{
    m_session.run(
        this, [](SSHClient& ssh) { return scanDevices(ssh, 15); },
        [this](const std::vector<ScannedDevice>& devices) { emit scanFinished(devices); },
        [this](const QString& message) { emit scanFailed(message); });
}

void KeyboardService::pair(const ScannedDevice& device, const QString& previousMac)
{
    // An empty address means there is no previous keyboard, and is passed on as no value at all.
    std::optional<std::string> old;
    if (!previousMac.isEmpty())
        old = previousMac.toStdString();
    // The job holds its own copies of the device and the old address, as the caller's references
    // may be gone when it runs.
    m_session.run(
        this,
        [this, device, old](SSHClient& ssh) {
            // The interface shows the number while this thread goes on pairing.
            pairAndConnect(ssh, device.mac, old, [this](const PasskeyDisplay& shown) {
                emit passkeyShown(QString::fromStdString(shown.digits), shown.typed);
            });
            // Skipped when pairAndConnect() throws, so a failed pairing does not overwrite the
            // saved address.
            saveKeyboardMac(ssh, device.mac);
            return device;
        },
        [this](const ScannedDevice& paired) { emit pairFinished(paired); },
        [this](const QString& message) { emit pairFailed(message); });
}

void KeyboardService::unpair(const QString& mac)
{
    m_session.run(
        this,
        [mac = mac.toStdString()](SSHClient& ssh) {
            // If this throws, the saved address stays; rm -f accepts that the file is already
            // gone.
            remove(ssh, mac);
            ssh.exec(std::string("rm -f ") + KEYBOARD_MAC_PATH, 5);
        },
        [this] { emit unpairFinished(); }, [this](const QString& message) { emit unpairFailed(message); });
}

} // namespace keyferry
