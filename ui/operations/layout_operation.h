#pragma once

// Switches the tablet's keyboard language (its interface restarts), or
// finishes a change of the display library that was cut short.

#include "operations/operation.h"

namespace keyferry {

class TabletModel;

class SwitchLayoutOperation final : public Operation {
    Q_OBJECT

public:
    SwitchLayoutOperation(TabletModel& model, const QString& layoutKey, QObject* requester);
    QString busyText() const override { return tr("Busy: switching the keyboard language\u2026"); }
    // Both resume delays stay 0, so the monitor comes back at once after success and after
    // failure.
    MonitorPolicy monitorPolicy() const override { return {.pause = true}; }
    const QString& layoutKey() const { return m_layoutKey; }

protected:
    void run(Transport& link) override;
    void finish() override;

private:
    TabletModel& m_model;
    const QString m_layoutKey;
};

// The interface restarts on the display library on disk: a switch or restore
// was cut short after the library was put in place.
class FinishLibraryChangeOperation final : public Operation {
    Q_OBJECT

public:
    FinishLibraryChangeOperation(TabletModel& model, QObject* requester);
    QString busyText() const override { return tr("Busy: restarting the Move's interface…"); }
    MonitorPolicy monitorPolicy() const override { return {.pause = true}; }

protected:
    void run(Transport& link) override;
    void finish() override;

private:
    TabletModel& m_model;
};

} // namespace keyferry
