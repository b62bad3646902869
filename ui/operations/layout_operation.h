/*
 * Holds the key of the layout from construction until the outcome reaches the model, so run() and
 * finish() work on the same value.
 */
#pragma once

// Switches the tablet's keyboard language (its interface restarts).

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

} // namespace keyferry
