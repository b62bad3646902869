#pragma once

// The link monitor: while it runs, it asks the tablet "true" with a limit of
// MONITOR_LIMIT_S, and again MONITOR_INTERVAL_MS after each answer, and says
// what it found. Pausing it while a check is under way leaves that check to
// end on its own: its answer then belongs to the earlier run and is dropped,
// and a monitor resumed meanwhile checks afresh once it has come in.

#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <memory>

namespace keyferry {

class Transport;

class LinkMonitor final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LinkMonitor)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)

public:
    // Whether checks go on, and whether one is under way. A check of an
    // earlier run (the monitor was paused or restarted meanwhile) is drained:
    // it ends on its own, and its answer counts for nothing.
    enum class State {
        Paused,          // no checks
        PausedDraining,  // no checks; an earlier run's check is under way
        Delayed,         // checks begin again when a delay has passed
        DelayedDraining, // the same, an earlier run's check under way
        Waiting,         // checks go on; the next is due after the interval
        Checking,        // checks go on; one is under way and its answer counts
        Restarting,      // checks go on; once an earlier run's check ends, a fresh one begins
    };
    Q_ENUM(State)

    static constexpr double MONITOR_LIMIT_S = 3;
    static constexpr int MONITOR_INTERVAL_MS = 3000;

    // The checks run on `pool`, which the session shares with its work.
    LinkMonitor(std::shared_ptr<Transport> link, QThreadPool& pool, QObject* parent = nullptr);

    State state() const { return m_state; }
    // Checks go on: not paused, and no delay is still to pass.
    bool isRunning() const;
    // A check is under way, whether its answer counts or not.
    bool isChecking() const;

    // Checks at once, or once `delayMs` has passed; a check of an earlier run
    // still under way ends first.
    void resume(int delayMs = 0);
    void pause();

signals:
    void stateChanged(keyferry::LinkMonitor::State state);
    // Whether checks go on changed.
    void runningChanged(bool running);
    // A check ended, whatever it found and whether or not it counted: work
    // that waited for the link to be free may begin.
    void checkEnded();
    // What a check of this run found: an answer; none within its limit (a
    // busy tablet, or packets that vanish); or an error of the link itself.
    void answered();
    void noAnswer();
    void gone();

private:
    enum class Found { Answer, NoAnswer, Gone };

    void setState(State state);
    void check();
    void onChecked(Found found);

    std::shared_ptr<Transport> m_link;
    QThreadPool& m_pool;
    QTimer m_timer;
    State m_state = State::Paused;
};

} // namespace keyferry
