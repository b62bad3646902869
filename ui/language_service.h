#pragma once

// Switching the tablet's keyboard language in the background, with the
// patcher's progress messages.

#include <QObject>
#include <QString>

namespace keyferry {

class TabletSession;

class LanguageService final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LanguageService)

public:
    LanguageService(TabletSession& session, QObject* parent = nullptr);

    void apply(const QString& layoutKey);

signals:
    // Each progress message of a switch; may come from a worker thread.
    void progress(const QString& message);
    void applied();
    void failed(const QString& message);

private:
    TabletSession& m_session;
};

} // namespace keyferry
