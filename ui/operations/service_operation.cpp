/*
 * Turns the service on or off on the worker thread, then records the result in the model on the
 * interface thread. What run() learns on the way travels in members: m_appLeft reaches the model
 * only after a failure, while m_keyboardNotSaved is for the caller after a success. The keyboard
 * address is copied at construction, so run() does not touch the model.
 */
#include "operations/service_operation.h"

#include "companion/native_app_installer.h"
#include "operations/app_operation.h"
#include "service/service_installer.h"
#include "tablet_model.h"

#include <QLoggingCategory>

namespace keyferry {

namespace {

Q_LOGGING_CATEGORY(lcService, "keyferry.service")

} // namespace

ServiceOperation::ServiceOperation(TabletModel& model, Action action, QObject* requester)
    : Operation(requester)
    , m_model(model)
    , m_action(action)
    , m_keyboardMac(model.keyboardMac().toStdString())
{
}

QString ServiceOperation::busyText() const
{
    return m_action == Action::Enable ? tr("Busy: turning the Bluetooth service on\u2026")
                                      : tr("Busy: turning the Bluetooth service off\u2026");
}

Operation::MonitorPolicy ServiceOperation::monitorPolicy() const
{
    // The 8000 ms delay applies only after the app was removed as well; a failure resumes the
    // monitor at once, since resumeDelayOnFailureMs stays 0.
    return {.pause = true,
            .resumeDelayMs = m_action == Action::DisableWithApp ? MONITOR_RESTART_DELAY_MS : 0};
}

void ServiceOperation::run(Transport& link)
{
    switch (m_action) {
    case Action::Enable:
        install(link);
        if (!m_keyboardMac.empty()) {
            try {
                saveKeyboardMac(link, m_keyboardMac);
            } catch (const std::exception& e) {
                // The service runs, and finds the keyboard once the file is
                // written with the next pairing; the card says so.
                qCWarning(lcService) << "The keyboard file was not written:" << e.what();
                // Kept rather than rethrown, so the operation still counts as succeeded.
                m_keyboardNotSaved = OperationError::fromException(std::current_exception());
            }
        }
        break;
    // The app goes first: if its removal throws, the service is not uninstalled, and what is left
    // of the app is read before the same exception goes on to fail the operation.
    case Action::DisableWithApp: try { companion::uninstall(link);
        } catch (...) {
            m_appLeft = companion::readInstallState(link);
            throw;
        }
        uninstall(link);
        break;
    case Action::Disable: uninstall(link); break;
    }
}

void ServiceOperation::finishAfterFailure()
{
    // Empty after a failure elsewhere, and the model then keeps the app state it had.
    if (m_appLeft)
        m_model.setNativeAppState(appStateOf(*m_appLeft));
}

void ServiceOperation::finish()
{
    if (m_action == Action::Enable)
        m_model.serviceEnabled();
    else
        m_model.serviceDisabled(m_action == Action::DisableWithApp);
}

} // namespace keyferry
