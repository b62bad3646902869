#pragma once

// Turns the reconnect service on the tablet on or off. Off also removes the
// companion app first when asked, since the app needs the service.

#include "companion/native_app_installer.h"
#include "operations/operation.h"

#include <optional>
#include <string>

namespace keyferry {

class TabletModel;

class ServiceOperation final : public Operation {
    Q_OBJECT

public:
    // How long the link monitor waits after the companion app was removed too:
    // the tablet's interface restarts then.
    static constexpr int MONITOR_RESTART_DELAY_MS = 8000;

    enum class Action { Enable, Disable, DisableWithApp };

    ServiceOperation(TabletModel& model, Action action, QObject* requester);
    QString busyText() const override;
    MonitorPolicy monitorPolicy() const override;
    Action action() const { return m_action; }
    // After Enable: why the keyboard file could not be written, though the
    // service runs. Read it once succeeded() has come.
    const std::optional<OperationError>& keyboardNotSaved() const { return m_keyboardNotSaved; }

protected:
    void run(Transport& link) override;
    void finish() override;
    void finishAfterFailure() override;

private:
    TabletModel& m_model;
    const Action m_action;
    // What a removal that failed left of the app; nothing when it did not say.
    std::optional<companion::InstallState> m_appLeft;
    // The keyboard file is written after enabling, when a keyboard is saved.
    const std::string m_keyboardMac;
    std::optional<OperationError> m_keyboardNotSaved; // written by run(), read after it
};

} // namespace keyferry
