#include "tablet_session.h"

#include "operations/operation.h"
#include "transport/ssh_errors.h"
#include "transport/transport.h"

#include <QLoggingCategory>
#include <QtConcurrent/QtConcurrentRun>

#include <optional>

namespace keyferry {

namespace {

Q_LOGGING_CATEGORY(lcSession, "keyferry.session")

// What a connection attempt found instead of a connection, when the tablet's key changed.
struct ChangedKey {
    QString type, base64, fingerprint;
};

// What a connection attempt ended with: nothing (connected), a changed key, or an error.
struct ConnectOutcome {
    std::optional<ChangedKey> changedKey;
    std::optional<OperationError> error;
};

} // namespace

TabletSession::TabletSession(std::shared_ptr<Transport> link, QObject* parent)
    : QObject(parent)
    , m_link(std::move(link))
{
    // An operation (with the pairing terminal beside its commands), a
    // connection attempt and a link check may be under way at once.
    m_pool.setMaxThreadCount(4);
    m_monitor = new LinkMonitor(m_link, m_pool, this);
    connect(m_monitor, &LinkMonitor::runningChanged, this, &TabletSession::monitoringChanged);
    connect(m_monitor, &LinkMonitor::checkEnded, this, [this] {
        if (m_runAfterCheck) {
            m_runAfterCheck = false;
            runCurrent();
        }
    });
    connect(m_monitor, &LinkMonitor::answered, this, [this] {
        if (m_state == State::Unsure)
            setState(State::Connected);
    });
    connect(m_monitor, &LinkMonitor::noAnswer, this, &TabletSession::onNoAnswer);
    connect(m_monitor, &LinkMonitor::gone, this, &TabletSession::loseLink);
}

TabletSession::~TabletSession()
{
    shutdown();
}

bool TabletSession::isConnected() const
{
    return m_link->isConnected();
}

QString TabletSession::busyText() const
{
    return m_current ? m_current->busyText() : QString();
}

void TabletSession::shutdown()
{
    m_monitor->pause();
    m_link->abort();
    m_pool.waitForDone();
}

bool TabletSession::forgetHostKey(const QString& address)
{
    return m_link->forgetHostKey(address.toStdString());
}

void TabletSession::setState(State state)
{
    if (state == m_state)
        return;
    const bool wasLinked = isLinked();
    m_state = state;
    if (wasLinked && !isLinked())
        emit linkEnded();
    emit stateChanged(state);
}

void TabletSession::setConnecting(bool connecting)
{
    const bool wasBusy = isBusy();
    m_connecting = connecting;
    if (isBusy() != wasBusy)
        emit busyChanged(isBusy());
}

bool TabletSession::start(Operation* operation)
{
    if (isBusy()) {
        qCWarning(lcSession).noquote() << "Refused while busy:" << busyText();
        operation->deleteLater();
        return false;
    }
    operation->setParent(this);
    m_current = operation;
    emit currentOperationChanged(operation);
    emit busyChanged(true);
    if (operation->monitorPolicy().pause)
        m_monitor->pause();
    if (m_monitor->isChecking())
        m_runAfterCheck = true;
    else
        runCurrent();
    return true;
}

void TabletSession::runCurrent()
{
    Operation* operation = m_current;
    QtConcurrent::run(&m_pool, [link = m_link, operation]() -> std::exception_ptr {
        try {
            operation->runOn(*link);
            return nullptr;
        } catch (...) {
            return std::current_exception();
        }
    }).then(this, [this, operation](const std::exception_ptr& failure) {
        // Never before start() has returned, however quick the work was:
        // the caller shows that it started first.
        QMetaObject::invokeMethod(
            this,
            [this, operation, failure] {
                // The model first, then the session is free, then the
                // requester hears: what it does next may start new work.
                if (!failure)
                    operation->applyOutcome();
                else
                    operation->applyFailureOutcome();
                finishOperation(!failure);
                if (failure)
                    emit operation->failed(OperationError::fromException(failure));
                else
                    emit operation->succeeded();
                operation->deleteLater();
            },
            Qt::QueuedConnection);
    });
}

void TabletSession::finishOperation(bool succeeded)
{
    const auto policy = m_current->monitorPolicy();
    m_current = nullptr;
    // The monitor is decided before anyone hears that the session is free:
    // a listener may start the next operation, which pauses it again. Work
    // that lost the link says so at once: with the monitor paused nothing
    // else would, and the window would go on showing a link that is gone.
    if (isLinked() && !isConnected())
        loseLink();
    else if (policy.pause && isLinked())
        m_monitor->resume(succeeded ? policy.resumeDelayMs : policy.resumeDelayOnFailureMs);
    emit currentOperationChanged(nullptr);
    emit busyChanged(isBusy());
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
    m_monitor->pause();
    setState(State::Connecting);
    setConnecting(true);
    QtConcurrent::run(&m_pool, [link = m_link, ip = address.toStdString(), pw = password.toStdString(),
                                trustKey, type = keyType.toStdString(), base64 = keyBase64.toStdString()] {
        ConnectOutcome outcome;
        try {
            if (trustKey)
                link->trustHostKey(ip, type, base64);
            link->connect(ip, pw);
        } catch (const HostKeyChangedError& e) {
            outcome.changedKey =
                ChangedKey{QString::fromStdString(e.keyType), QString::fromStdString(e.keyBase64),
                           QString::fromStdString(e.fingerprint)};
        } catch (...) {
            outcome.error = OperationError::fromException(std::current_exception());
        }
        return outcome;
    }).then(this, [this, address, password](const ConnectOutcome& outcome) {
        // The monitor is decided before anyone hears that the attempt ended:
        // a listener may start work that pauses it again.
        const bool linked = !outcome.changedKey && !outcome.error;
        if (linked)
            m_monitor->resume();
        setConnecting(false);
        if (outcome.changedKey) {
            setState(State::Disconnected);
            const ChangedKey& key = *outcome.changedKey;
            emit hostKeyChanged(address, password, key.type, key.base64, key.fingerprint);
            return;
        }
        if (outcome.error) {
            setState(State::Disconnected);
            emit connectFailed(*outcome.error);
            return;
        }
        setState(State::Connected);
        emit connected(address, password);
    });
}

// One missed answer says the tablet is busy or the link is gone, not which:
// the window says so, the work under way goes on to its own limits, and the
// next check follows at once. A second one with nothing running (which a busy
// tablet would still answer) is a lost link.
void TabletSession::onNoAnswer()
{
    if (m_state == State::Unsure && !m_current) {
        loseLink();
        return;
    }
    setState(State::Unsure);
}

void TabletSession::loseLink()
{
    m_monitor->pause();
    // The link is gone: work still waiting on it fails now rather than each
    // command at its own limit, and a new connection can be made.
    m_link->abort();
    setState(State::Lost);
}

} // namespace keyferry
