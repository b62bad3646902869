/*
 * Keeps the requester in a QPointer, so requester() returns null once that object is destroyed.
 */
#include "operations/operation.h"

namespace keyferry {

Operation::Operation(QObject* requester)
    : m_requester(requester)
{
}

Operation::~Operation() = default;

} // namespace keyferry
