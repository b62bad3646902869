/*
 * Holds one SSH session to a tablet, connects it and then watches it by running a trivial command
 * at intervals. Blocking calls go to the thread pool, while state, flags and signals are handled
 * on the object's own thread, so the flags need no lock. A connection attempt pauses the monitor,
 * goes through run() and ends in Connected or Disconnected. Once connected, checkLink() and the
 * single-shot timer keep starting each other until a pause, a failed check or shutdown().
 */
#include "tablet_session.h"

#include "transport/known_hosts.h"
#include "transport/ssh_errors.h"

namespace keyferry {

namespace {

// What a connection attempt found instead of a connection, when the tablet's key changed.
struct ChangedKey {
    QString type, base64, fingerprint;
};

} // namespace

TabletSession::TabletSession(QObject* parent)
    : QObject(parent)
{
    // Long operations, the pairing terminal, a connection attempt and a link
    // check may all be under way at once; each waits its turn for the session.
    m_pool.setMaxThreadCount(8);
    m_monitorTimer.setSingleShot(true);
    connect(&m_monitorTimer, &QTimer::timeout, this, [this] {
        // After a delayed resumeMonitor() monitoring is still off here and is announced now;
        // between regular checks it is already on.
        if (!m_monitoring) {
            m_monitoring = true;
            emit monitoringChanged(true);
        }
        checkLink();
    });
}

TabletSession::~TabletSession()
{
    shutdown();
}

void TabletSession::shutdown()
{
    m_monitorTimer.stop();
    m_monitoring = false;
    // Aborting comes before the wait, so that a worker blocked on the session does not hold up
    // waitForDone() until its own limit.
    m_ssh->abort();
    m_pool.waitForDone();
}

void TabletSession::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void TabletSession::beginOperation()
{
    // Overlapping operations count up, so busyChanged fires only on the steps 0 to 1 and 1 to 0.
    if (++m_operations == 1)
        emit busyChanged(true);
}

void TabletSession::endOperation()
{
    if (--m_operations == 0)
        emit busyChanged(false);
}

void TabletSession::connectToTablet(const QString& address, const QString& password)
{
    startConnecting(address, password, false, {}, {});
}

void TabletSession::trustKeyAndConnect(const QString& address, const QString& password,
                                       const QString& keyType, const QString& keyBase64)
{
    startConnecting(address, password, true, keyType, keyBase64);
}

void TabletSession::startConnecting(const QString& address, const QString& password, bool trustKey,
                                    const QString& keyType, const QString& keyBase64)
{
    pauseMonitor();
    setState(State::Connecting);
    run(
        this,
        [ip = address.toStdString(), pw = password.toStdString(), trustKey, type = keyType.toStdString(),
         base64 = keyBase64.toStdString()](SSHClient& ssh) -> std::optional<ChangedKey> {
            // The new key is recorded before connect() runs. An exception from either step skips
            // the connection and reaches the failure callback.
            if (trustKey) {
                ssh.forgetHostKey(ip);
                knownHosts::remember(ssh.knownHostsFile(), ip, {type, base64});
            }
            try {
                ssh.connect(ip, pw);
            } catch (const HostKeyChangedError& e) {
                // Returned as a value because run() reduces exceptions to their message, which
                // would lose the key's fields.
                return ChangedKey{QString::fromStdString(e.keyType), QString::fromStdString(e.keyBase64),
                                  QString::fromStdString(e.fingerprint)};
            }
            return std::nullopt;
        },
        [this, address, password](const std::optional<ChangedKey>& changed) {
            if (changed) {
                setState(State::Disconnected);
                emit hostKeyChanged(address, password, changed->type, changed->base64, changed->fingerprint);
                return;
            }
            setState(State::Connected);
            emit connected(address, password);
            resumeMonitor();
        },
        [this](const QString& message) {
            setState(State::Disconnected);
            emit connectFailed(message);
        });
}

void TabletSession::pauseMonitor()
{
    m_monitorTimer.stop();
    if (m_checkInFlight)
        m_checkIsStale = true;
    if (m_monitoring) {
        m_monitoring = false;
        emit monitoringChanged(false);
    }
}

void TabletSession::resumeMonitor(int delayMs)
{
    pauseMonitor();
    if (delayMs > 0) {
        m_monitorTimer.start(delayMs);
        return;
    }
    m_monitoring = true;
    emit monitoringChanged(true);
    checkLink();
}

void TabletSession::checkLink()
{
    if (!m_monitoring)
        return;
    if (m_checkInFlight) {
        // The check of an earlier run answers first; this run goes on from there.
        return;
    }
    m_checkInFlight = true;
    m_checkIsStale = false;
    auto* watcher = new QFutureWatcher<bool>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        const bool alive = watcher->result();
        watcher->deleteLater();
        m_checkInFlight = false;
        // The result is dropped while paused; a stale mark left behind is cleared by the next
        // checkLink() that starts a check.
        if (!m_monitoring)
            return;
        // Example: a check starts, then pause and resume follow before it answers. The resumed
        // checkLink() returned early, so the new run starts here.
        if (m_checkIsStale) {
            m_checkIsStale = false;
            checkLink();
            return;
        }
        if (alive) {
            // Counted from the answer, so checks never overlap: one that takes 1 s puts 4 s
            // between starts.
            m_monitorTimer.start(MONITOR_INTERVAL_MS);
            return;
        }
        m_monitoring = false;
        emit monitoringChanged(false);
        // The link is gone: work still waiting on it fails now rather than
        // each command at its own limit, and a new connection can be made.
        m_ssh->abort();
        setState(State::Lost);
    });
    // The future is set after connecting to finished, so that even an immediate result is
    // delivered.
    watcher->setFuture(QtConcurrent::run(&m_pool, [ssh = m_ssh] {
        try {
            ssh->exec("true", MONITOR_LIMIT_S);
            return true;
        } catch (...) {
            return false;
        }
    }));
}

} // namespace keyferry
