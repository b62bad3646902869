#pragma once

// The window's link to the tablet: connecting, the link monitor, and the
// operations that work on the tablet, run one at a time.

#include "link_monitor.h"
#include "operations/operation_error.h"

#include <QObject>
#include <QThreadPool>

#include <memory>

namespace keyferry {

class Operation;
class Transport;

class TabletSession final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TabletSession)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)
    Q_PROPERTY(bool monitoring READ isMonitoring NOTIFY monitoringChanged)
    Q_PROPERTY(QString busyText READ busyText NOTIFY currentOperationChanged)

public:
    // Unsure: connected, but the last link check got no answer in time; the
    // session and the work under way go on, and the next answer makes it
    // Connected again. Lost: the link monitor found the tablet gone.
    enum class State { Disconnected, Connecting, Connected, Unsure, Lost };
    Q_ENUM(State)

    // The link monitor's rhythm: a check with this limit, the next one this long after it returns.
    static constexpr double MONITOR_LIMIT_S = LinkMonitor::MONITOR_LIMIT_S;
    static constexpr int MONITOR_INTERVAL_MS = LinkMonitor::MONITOR_INTERVAL_MS;

    // `link`: the tablet's SSH session; a test may hand in a stand-in.
    explicit TabletSession(std::shared_ptr<Transport> link, QObject* parent = nullptr);
    ~TabletSession() override;

    State state() const { return m_state; }
    // Connected, or Unsure: the session is held and its work goes on.
    bool isLinked() const { return m_state == State::Connected || m_state == State::Unsure; }
    bool isConnected() const;
    // Whether a connection attempt or an operation is under way.
    bool isBusy() const { return m_connecting || m_current; }
    bool isMonitoring() const { return m_monitor->isRunning(); }
    const LinkMonitor& monitor() const { return *m_monitor; }

    // The operation under way, or none.
    Operation* currentOperation() const { return m_current; }
    // What it says about itself for the other cards; empty when none runs.
    QString busyText() const;

    // Runs the operation, which the session then owns. Refused while another
    // one (or a connection attempt) is under way: then nothing starts, the
    // operation is deleted without a word, and the caller, told by the
    // result, says why (busyText()).
    bool start(Operation* operation);

    // Ends the session at once and waits for the work under way, which then
    // fails within a moment. For leaving the program.
    void shutdown();

    // Forgets the SSH key recorded for the address: the next connection to it
    // trusts the key the tablet presents then. Whether one was recorded;
    // std::runtime_error when the record cannot be changed.
    bool forgetHostKey(const QString& address);

public slots:
    void connectToTablet(const QString& address, const QString& password);
    // Records exactly the key the user was shown, then connects.
    void trustKeyAndConnect(const QString& address, const QString& password, const QString& keyType,
                            const QString& keyBase64);

signals:
    void stateChanged(keyferry::TabletSession::State state);
    // The session with a tablet ended (lost, or left for another connection):
    // what was shown of that tablet no longer holds. Emitted before stateChanged.
    void linkEnded();
    void busyChanged(bool busy);
    void monitoringChanged(bool monitoring);
    void currentOperationChanged(keyferry::Operation* operation);
    void connected(const QString& address, const QString& password);
    void connectFailed(const keyferry::OperationError& error);
    // The tablet presented another key than the one recorded for it.
    void hostKeyChanged(const QString& address, const QString& password, const QString& keyType,
                        const QString& keyBase64, const QString& fingerprint);

private:
    void setState(State state);
    void setConnecting(bool connecting);
    void startConnecting(const QString& address, const QString& password, bool trustKey,
                         const QString& keyType, const QString& keyBase64);
    // Runs the current operation's work on the pool.
    void runCurrent();
    void finishOperation(bool succeeded);
    void onNoAnswer();
    // The tablet is gone: the session ends.
    void loseLink();

    std::shared_ptr<Transport> m_link;
    QThreadPool m_pool;
    LinkMonitor* m_monitor = nullptr;
    State m_state = State::Disconnected;
    bool m_connecting = false;
    Operation* m_current = nullptr;
    // Work that was started while a check was under way runs once it has
    // answered: the tablet's SSH server (dropbear before 2024.86) may close a
    // channel that opens as another one's command ends, and drop the link.
    bool m_runAfterCheck = false;
};

} // namespace keyferry
