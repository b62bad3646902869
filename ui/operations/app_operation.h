#pragma once

// Installs the companion app on the tablet, or removes it. Both restart the
// tablet's interface, so the link monitor waits a while afterwards.

#include "companion/native_app_installer.h"
#include "operations/operation.h"
#include "tablet_model.h"

#include <optional>

namespace keyferry {

// What the model calls the app's state on the tablet.
TabletModel::AppState appStateOf(companion::InstallState state);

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
    void finishAfterFailure() override;

private:
    TabletModel& m_model;
    const bool m_install;
    // What the tablet has of the app after a failure; nothing when it did not say.
    std::optional<companion::InstallState> m_left;
};

} // namespace keyferry
