/*
 * Runs a trivial command over the link, one check at a time, as a state machine on m_state. The
 * single-shot timer and onChecked() move it on, while check() leaves the blocking call to the pool
 * and takes the result back on this object's thread. A command under way cannot be stopped, so
 * pause() and resume() switch to a draining state, and onChecked() tells from the state it finds
 * whether the result counts.
 */
#include "link_monitor.h"

#include "transport/ssh_errors.h"
#include "transport/transport.h"

#include <QtConcurrent/QtConcurrentRun>

namespace keyferry {

LinkMonitor::LinkMonitor(std::shared_ptr<Transport> link, QThreadPool& pool, QObject* parent)
    : QObject(parent)
    , m_link(std::move(link))
    , m_pool(pool)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        switch (m_state) {
        case State::Waiting:
        case State::Delayed: check(); break;
        // The delay passed before the earlier check ended. A check started now would overlap it,
        // so onChecked() starts the fresh one.
        case State::DelayedDraining: setState(State::Restarting); break;
        case State::Paused:
        case State::PausedDraining:
        case State::Checking:
        case State::Restarting: break;
        }
    });
}

bool LinkMonitor::isRunning() const
{
    return m_state == State::Waiting || m_state == State::Checking || m_state == State::Restarting;
}

bool LinkMonitor::isChecking() const
{
    return m_state == State::Checking || m_state == State::Restarting || m_state == State::PausedDraining ||
           m_state == State::DelayedDraining;
}

void LinkMonitor::setState(State state)
{
    if (state == m_state)
        return;
    const bool wasRunning = isRunning();
    m_state = state;
    emit stateChanged(state);
    if (isRunning() != wasRunning)
        emit runningChanged(isRunning());
}

void LinkMonitor::pause()
{
    m_timer.stop();
    // Checking and Restarting become PausedDraining because a command is still out; Waiting has
    // none and becomes Paused at once.
    setState(isChecking() ? State::PausedDraining : State::Paused);
}

void LinkMonitor::resume(int delayMs)
{
    // This leaves only Paused or PausedDraining and stops a timer set earlier, so what follows has
    // only to ask whether a command is still out.
    pause();
    if (delayMs > 0) {
        setState(m_state == State::PausedDraining ? State::DelayedDraining : State::Delayed);
        m_timer.start(delayMs);
        return;
    }
    if (m_state == State::PausedDraining)
        setState(State::Restarting);
    else
        check();
}

void LinkMonitor::check()
{
    setState(State::Checking);
    // The lambda holds its own share of the link and not `this`, so the transport outlives the
    // command even if the monitor is destroyed first.
    QtConcurrent::run(&m_pool, [link = m_link] {
        try {
            link->exec("true", MONITOR_LIMIT_S);
            return Found::Answer;
        } catch (const CommandTimeoutError&) {
            return Found::NoAnswer;
        } catch (...) {
            return Found::Gone;
        }
    }).then(this, [this](Found found) { onChecked(found); });
}

void LinkMonitor::onChecked(Found found)
{
    // Kept because setState() and the slots it reaches change m_state; the result counts only if
    // the state was Checking when it came in.
    const State was = m_state;
    switch (was) {
    case State::PausedDraining: setState(State::Paused); break;
    case State::DelayedDraining: setState(State::Delayed); break;
    case State::Restarting: check(); break;
    case State::Checking:
        // The next check: after the interval; at once after a missed answer,
        // which says the tablet is busy or the link is gone, not which.
        if (found == Found::Gone) {
            setState(State::Paused);
        } else {
            setState(State::Waiting);
            m_timer.start(found == Found::Answer ? MONITOR_INTERVAL_MS : 0);
        }
        break;
    case State::Paused:
    case State::Delayed:
    case State::Waiting: break;
    }
    // State and timer are settled by now, so a slot may call pause() or resume() from here.
    emit checkEnded();
    if (was != State::Checking)
        return;
    switch (found) {
    case Found::Answer: emit answered(); break;
    case Found::NoAnswer: emit noAnswer(); break;
    case Found::Gone: emit gone(); break;
    }
}

} // namespace keyferry
