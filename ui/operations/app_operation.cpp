#include "operations/app_operation.h"

#include "companion/native_app_installer.h"
#include "tablet_model.h"

namespace keyferry {

TabletModel::AppState appStateOf(companion::InstallState state)
{
    switch (state) {
    case companion::InstallState::Complete: return TabletModel::AppState::Complete;
    case companion::InstallState::Partial: return TabletModel::AppState::Partial;
    // Absent leaves the switch and shares the final return with a value outside the enumerators.
    case companion::InstallState::Absent: break;
    }
    return TabletModel::AppState::Absent;
}

AppOperation::AppOperation(TabletModel& model, bool install, QObject* requester)
    : Operation(requester)
    , m_model(model)
    , m_install(install)
{
}

QString AppOperation::busyText() const
{
    return m_install ? tr("Busy: installing the Native App\u2026")
                     : tr("Busy: removing the Native App\u2026");
}

void AppOperation::run(Transport& link)
{
    const auto say = [this](const Status& status) { emit progress(status); };
    try {
        if (m_install)
            companion::install(link, say);
        else
            companion::uninstall(link, say);
    } catch (...) {
        // A failure half-way leaves parts of the app (the crash protection,
        // the autostart) that the card must offer to repair or remove.
        m_left = companion::readInstallState(link);
        throw;
    }
}

void AppOperation::finish()
{
    m_model.setNativeAppInstalled(m_install);
}

void AppOperation::finishAfterFailure()
{
    if (m_left)
        m_model.setNativeAppState(appStateOf(*m_left));
}

} // namespace keyferry
