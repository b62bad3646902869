/*
 * Collects the tablet's state in m_state on the worker thread and hands it to the model in one
 * call afterwards, so a probe that throws halfway leaves the model untouched. The settings'
 * keyboard is copied at construction, so run() does not read the model.
 */
#include "operations/probe_operation.h"

#include "companion/native_app_installer.h"
#include "tablet_model.h"

namespace keyferry {

ProbeOperation::ProbeOperation(TabletModel& model, const QString& address, QObject* requester)
    : Operation(requester)
    , m_model(model)
    , m_address(address)
    , m_settingsMac(model.keyboardMac().toStdString())
    , m_settingsName(model.keyboardName().toStdString())
{
}

void ProbeOperation::run(Transport& link)
{
    m_state = verifyDeviceState(link, m_settingsMac, m_settingsName);
    const auto app = companion::readInstallState(link);
    // Without a value both comparisons below are false too, so nativeAppRead is what tells "could
    // not be read" from "not installed".
    m_state.nativeAppRead = app.has_value();
    m_state.nativeAppInstalled = app == companion::InstallState::Complete;
    m_state.nativeAppIncomplete = app == companion::InstallState::Partial;
}

void ProbeOperation::finish()
{
    m_model.applyProbe(m_state, m_address);
}

} // namespace keyferry
