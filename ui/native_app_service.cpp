/*
 * Hands the installer's two jobs to the tablet session and turns their outcome into signals: the
 * installer's messages become progress, and when the job ends one callback reports success while
 * the other emits failed with the reason.
 */
#include "native_app_service.h"

#include "companion/native_app_installer.h"
#include "tablet_session.h"

namespace keyferry {

NativeAppService::NativeAppService(TabletSession& session, QObject* parent)
    : QObject(parent)
    , m_session(session)
{
}

void NativeAppService::install()
{
    m_session.run(
        this,
        [this](SSHClient& ssh) {
            companion::install(
                ssh, [this](const std::string& message) { emit progress(QString::fromStdString(message)); });
        },
        [this] { emit installed(); }, [this](const QString& message) { emit failed(message); });
}

void NativeAppService::uninstall()
{
    // Both jobs share progress and failed, so a receiver cannot tell from those signals alone
    // which one was running.
    m_session.run(
        this,
        [this](SSHClient& ssh) {
            companion::uninstall(
                ssh, [this](const std::string& message) { emit progress(QString::fromStdString(message)); });
        },
        [this] { emit uninstalled(); }, [this](const QString& message) { emit failed(message); });
}

} // namespace keyferry
