#pragma once

// The window's link to the tablet: the one SSH session, its state, the link
// monitor and the background work that talks to the tablet.

#include "host/config.h"
#include "transport/ssh_client.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

namespace keyferry {

class TabletSession final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TabletSession)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)
    Q_PROPERTY(bool monitoring READ isMonitoring NOTIFY monitoringChanged)

public:
    // Lost: the link monitor found the tablet gone.
    enum class State { Disconnected, Connecting, Connected, Lost };
    Q_ENUM(State)

    // The link monitor's rhythm: a check with this limit, the next one this long after it returns.
    static constexpr double MONITOR_LIMIT_S = 3;
    static constexpr int MONITOR_INTERVAL_MS = 3000;

    explicit TabletSession(QObject* parent = nullptr);
    ~TabletSession() override;

    State state() const { return m_state; }
    bool isConnected() const { return m_ssh->isConnected(); }
    // Whether a tablet operation (anything but the link monitor) is under way.
    bool isBusy() const { return m_operations > 0; }
    bool isMonitoring() const { return m_monitoring; }

    // Stops the link monitor, for work that keeps the tablet's interface busy.
    void pauseMonitor();
    // Starts the link monitor again, at once or after `delayMs`.
    void resumeMonitor(int delayMs = 0);

    // Ends the session at once and waits for the work under way, which then
    // fails within a moment. For leaving the program.
    void shutdown();

    // Runs work(ssh) on a worker thread; then, on the interface thread and
    // only while `context` exists, done(result) or failed(message). Counts
    // towards busy until then.
    template <class Work, class Done, class Failed>
    void run(QObject* context, Work work, Done done, Failed failed);

public slots:
    void connectToTablet(const QString& address, const QString& password);
    // Records exactly the key the user was shown, then connects.
    void trustKeyAndConnect(const QString& address, const QString& password, const QString& keyType,
                            const QString& keyBase64);

signals:
    void stateChanged(keyferry::TabletSession::State state);
    void busyChanged(bool busy);
    void monitoringChanged(bool monitoring);
    void connected(const QString& address, const QString& password);
    void connectFailed(const QString& message);
    // The tablet presented another key than the one recorded for it.
    void hostKeyChanged(const QString& address, const QString& password, const QString& keyType,
                        const QString& keyBase64, const QString& fingerprint);

private:
    // What a worker hands back: its result, or its error's message.
    template <class T> struct Outcome {
        std::optional<T> value;
        QString error;
    };

    void setState(State state);
    void beginOperation();
    void endOperation();
    void startConnecting(const QString& address, const QString& password, bool trustKey,
                         const QString& keyType, const QString& keyBase64);
    void checkLink();

    std::shared_ptr<SSHClient> m_ssh = std::make_shared<SSHClient>(config::knownHostsFile());
    QThreadPool m_pool;
    State m_state = State::Disconnected;
    int m_operations = 0;

    bool m_monitoring = false;
    bool m_checkInFlight = false;
    // A check that returns after the monitor was paused and resumed: its
    // result belongs to the earlier run, a fresh check follows it.
    bool m_checkIsStale = false;
    QTimer m_monitorTimer;
};

template <class Work, class Done, class Failed>
void TabletSession::run(QObject* context, Work work, Done done, Failed failed)
{
    using Result = std::invoke_result_t<Work&, SSHClient&>;
    using Value = std::conditional_t<std::is_void_v<Result>, std::monostate, Result>;

    beginOperation();
    // Ends the operation when the result has been handled, or when the
    // receiver went away first and took the watcher with it.
    struct Operation {
        explicit Operation(TabletSession* s)
            : session(s)
        {
        }
        Operation(const Operation&) = delete;
        Operation& operator=(const Operation&) = delete;
        QPointer<TabletSession> session;
        ~Operation()
        {
            if (session)
                session->endOperation();
        }
    };
    auto operation = std::make_shared<Operation>(this);

    auto* watcher = new QFutureWatcher<Outcome<Value>>(context);
    connect(watcher, &QFutureWatcherBase::finished, context,
            [watcher, done = std::move(done), failed = std::move(failed), operation]() mutable {
                Outcome<Value> outcome = watcher->result();
                watcher->deleteLater();
                operation.reset();
                if (outcome.value) {
                    if constexpr (std::is_void_v<Result>)
                        done();
                    else
                        done(std::move(*outcome.value));
                } else {
                    failed(outcome.error);
                }
            });
    watcher->setFuture(QtConcurrent::run(&m_pool, [ssh = m_ssh, work = std::move(work)]() mutable {
        Outcome<Value> outcome;
        try {
            if constexpr (std::is_void_v<Result>) {
                work(*ssh);
                outcome.value = std::monostate{};
            } else {
                outcome.value = work(*ssh);
            }
        } catch (const std::exception& e) {
            outcome.error = QString::fromStdString(e.what());
        } catch (...) {
            outcome.error = QStringLiteral("Unknown error");
        }
        return outcome;
    }));
}

} // namespace keyferry
