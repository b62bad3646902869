#pragma once

// Installs the companion app on the tablet, or removes it. Both restart the
// tablet's interface, so the link monitor waits a while afterwards.

#include "operations/operation.h"

namespace keyferry {

class TabletModel;

class AppOperation final : public Operation {
    Q_OBJECT

public:
    static constexpr int MONITOR_RESTART_DELAY_MS = 8000;

    AppOperation(TabletModel& model, bool install, QObject* requester);
    QString busyText() const override;
    MonitorPolicy monitorPolicy() const override
    {
        return {.pause = true, .resumeDelayMs = MONITOR_RESTART_DELAY_MS};
    }
    bool installs() const { return m_install; }

protected:
    void run(Transport& link) override;
    void finish() override;

private:
    TabletModel& m_model;
    const bool m_install;
};

} // namespace keyferry
