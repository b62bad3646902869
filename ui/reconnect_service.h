#pragma once

// The reconnect service on the tablet, installed and removed in the background.

#include <QObject>
#include <QString>

namespace keyferry {

class TabletSession;

class ReconnectService final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReconnectService)

public:
    ReconnectService(TabletSession& session, QObject* parent = nullptr);

    void enable();
    // Removes the service; with `removeApp`, the companion app (which needs it) first.
    void disable(bool removeApp);
    // Writes the keyboard's address to the tablet's keyboard file; a failure shows nothing.
    void writeKeyboardFile(const QString& mac);

signals:
    void enabled();
    void disabled(bool appRemoved);
    void failed(const QString& message);

private:
    TabletSession& m_session;
};

} // namespace keyferry
