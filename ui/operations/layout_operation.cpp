#include "operations/layout_operation.h"

#include "language/layout_patcher.h"
#include "tablet_model.h"

namespace keyferry {

SwitchLayoutOperation::SwitchLayoutOperation(TabletModel& model, const QString& layoutKey, QObject* requester)
    : Operation(requester)
    , m_model(model)
    , m_layoutKey(layoutKey)
{
}

void SwitchLayoutOperation::run(Transport& link)
{
    applyLayout(link, m_layoutKey.toStdString(), [this](const Status& status) { emit progress(status); });
}

void SwitchLayoutOperation::finish()
{
    m_model.layoutApplied(m_layoutKey);
}

FinishLibraryChangeOperation::FinishLibraryChangeOperation(TabletModel& model, QObject* requester)
    : Operation(requester)
    , m_model(model)
{
}

void FinishLibraryChangeOperation::run(Transport& link)
{
    finishLibraryChange(link);
}

void FinishLibraryChangeOperation::finish()
{
    m_model.libraryChangeFinished();
}

} // namespace keyferry
