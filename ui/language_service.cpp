/*
 * A language switch runs as one job of the session: the patcher's messages are passed on as
 * progress while it works, then the outcome as applied or failed. The job keeps its own copy of
 * the key.
 */
#include "language_service.h"

#include "language/layout_patcher.h"
#include "tablet_session.h"

namespace keyferry {

LanguageService::LanguageService(TabletSession& session, QObject* parent)
    : QObject(parent)
    , m_session(session)
{
}

void LanguageService::apply(const QString& layoutKey)
{
    m_session.run(
        this,
        [this, key = layoutKey.toStdString()](SSHClient& ssh) {
            applyLayout(ssh, key, [this](const std::string& message) {
                emit progress(QString::fromStdString(message));
            });
        },
        [this] { emit applied(); }, [this](const QString& message) { emit failed(message); });
}

} // namespace keyferry
