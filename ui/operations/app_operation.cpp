#include "operations/app_operation.h"

#include "operations/device_messages.h"

#include "companion/native_app_installer.h"
#include "tablet_model.h"

namespace keyferry {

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
    const auto say = [this](const std::string& message) {
        emit progress(translatedDeviceMessage(QString::fromStdString(message)));
    };
    if (m_install)
        companion::install(link, say);
    else
        companion::uninstall(link, say);
}

void AppOperation::finish()
{
    m_model.setNativeAppInstalled(m_install);
}

} // namespace keyferry
