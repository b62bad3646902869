#pragma once

// One piece of work on the tablet. The session runs one operation at a time,
// on a worker thread, and hands its outcome back on the interface thread;
// while it runs, the other cards' actions are off and say why (busyText).

#include "operations/operation_error.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace keyferry {

class Transport;

class Operation : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Operation)

public:
    // What the link monitor does while the operation runs. Work that keeps
    // the tablet's interface busy pauses it, and it comes back at once or,
    // after an interface restart the operation started, a while later.
    struct MonitorPolicy {
        bool pause = false;
        int resumeDelayMs = 0; // after success
        int resumeDelayOnFailureMs = 0;
    };

    explicit Operation(QObject* requester);
    ~Operation() override;

    // What the other cards say while this runs: "Busy: switching the keyboard language…".
    virtual QString busyText() const = 0;
    virtual MonitorPolicy monitorPolicy() const { return {}; }

    // The card (or widget) that asked for the operation; it shows its own progress.
    QObject* requester() const { return m_requester; }

    // For the session: runs the work on the calling (worker) thread.
    void runOn(Transport& link) { run(link); }
    // For the session, on the interface thread once the work succeeded: the
    // outcome goes into the model (succeeded() follows, once the session is free).
    void applyOutcome() { finish(); }
    // The same once the work failed: what the operation read back of the
    // tablet goes into the model (failed() follows).
    void applyFailureOutcome() { finishAfterFailure(); }

signals:
    // A step under way, for the requester to put into words; may be emitted
    // from the worker thread.
    void progress(const keyferry::Status& step);
    void succeeded();
    void failed(const keyferry::OperationError& error);

protected:
    // On a worker thread, with the link to the tablet; throws when it fails.
    virtual void run(Transport& link) = 0;
    // On the interface thread once run() returned: where the outcome goes
    // into the model, before succeeded() is emitted.
    virtual void finish() {}
    // On the interface thread once run() threw, before failed() is emitted:
    // work that may have changed the tablet half-way puts what it read back
    // into the model, so that the window never shows the state from before.
    virtual void finishAfterFailure() {}

private:
    QPointer<QObject> m_requester;
};

} // namespace keyferry

Q_DECLARE_METATYPE(keyferry::Status)
