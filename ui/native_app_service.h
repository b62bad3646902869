#pragma once

// Installing and removing the companion app on the tablet, in the background,
// with the installer's progress messages.

#include <QObject>
#include <QString>

namespace keyferry {

class TabletSession;

class NativeAppService final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NativeAppService)

public:
    NativeAppService(TabletSession& session, QObject* parent = nullptr);

    void install();
    void uninstall();

signals:
    // Each progress message; may come from a worker thread.
    void progress(const QString& message);
    void installed();
    void uninstalled();
    void failed(const QString& message);

private:
    TabletSession& m_session;
};

} // namespace keyferry
