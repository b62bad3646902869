/*
 * Puts back over the link only what the model listed as lost when the operation was created. An
 * exception in any step skips finish(), so the model hears of it only when all of them passed.
 */
#include "operations/setup_again_operation.h"

#include "language/layout_patcher.h"
#include "service/service_installer.h"

namespace keyferry {

SetUpAgainOperation::SetUpAgainOperation(TabletModel& model, QObject* requester)
    : Operation(requester)
    , m_model(model)
    , m_lost(model.lostInUpdate())
    , m_keyboardMac(model.keyboardMac().toStdString())
{
}

void SetUpAgainOperation::run(Transport& link)
{
    if (m_lost.service) {
        install(link);
        // A keyboard file that cannot be written ends the run here, before the layout is applied.
        if (!m_keyboardMac.empty())
            saveKeyboardMac(link, m_keyboardMac);
    }
    if (!m_lost.layoutKey.isEmpty())
        applyLayout(link, m_lost.layoutKey.toStdString());
}

void SetUpAgainOperation::finish()
{
    m_model.setUpAgain();
}

} // namespace keyferry
