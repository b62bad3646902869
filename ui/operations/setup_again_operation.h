#pragma once

// Puts back what a firmware update took away: the reconnect service (with
// the keyboard file) and the keyboard language.

#include "operations/operation.h"
#include "tablet_model.h"

namespace keyferry {

class SetUpAgainOperation final : public Operation {
    Q_OBJECT

public:
    SetUpAgainOperation(TabletModel& model, QObject* requester);
    QString busyText() const override { return tr("Busy: setting up again after the update\u2026"); }
    MonitorPolicy monitorPolicy() const override { return {.pause = true}; }

protected:
    void run(Transport& link) override;
    void finish() override;

private:
    TabletModel& m_model;
    const LostSetup m_lost;
    const std::string m_keyboardMac;
};

} // namespace keyferry
