/*
 * Hands each change of the tablet's service to the session as a task that gets the SSH client, and
 * turns the outcome into this object's signals. The tasks capture plain values, not this object.
 */
#include "reconnect_service.h"

#include "companion/native_app_installer.h"
#include "service/service_installer.h"
#include "tablet_session.h"

namespace keyferry {

ReconnectService::ReconnectService(TabletSession& session, QObject* parent)
    : QObject(parent)
    , m_session(session)
{
}

void ReconnectService::enable()
{
    m_session.run(
        this, [](SSHClient& ssh) { install(ssh); }, [this] { emit enabled(); },
        [this](const QString& message) { emit failed(message); });
}

void ReconnectService::disable(bool removeApp)
{
    m_session.run(
        this,
        [removeApp](SSHClient& ssh) {
            // The order matters: if removing the app throws, the service it needs is still
            // installed.
            if (removeApp)
                companion::uninstall(ssh);
            uninstall(ssh);
        },
        [this, removeApp] { emit disabled(removeApp); },
        [this](const QString& message) { emit failed(message); });
}

void ReconnectService::writeKeyboardFile(const QString& mac)
{
    m_session.run(
        this, [mac = mac.toStdString()](SSHClient& ssh) { saveKeyboardMac(ssh, mac); }, [] {},
        [](const QString&) {});
}

} // namespace keyferry
