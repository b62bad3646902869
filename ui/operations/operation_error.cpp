#include "operations/operation_error.h"

#include "operations/device_texts.h"

namespace keyferry {

OperationError OperationError::fromException(const std::exception_ptr& exception)
{
    OperationError error;
    try {
        // Rethrowing recovers the exception's type, and the first matching handler wins. The
        // pointer must hold an exception: rethrowing a null one is undefined.
        std::rethrow_exception(exception);
    } catch (const DeviceError& e) {
        error.failure = e.failure();
    } catch (const std::exception& e) {
        // A fault of the program itself: its own words, for the report.
        error.failure = {FailureCode::Unexpected, {}, e.what()};
    } catch (...) {
        error.failure = {FailureCode::Unexpected, {}, {}};
    }
    return error;
}

QString OperationError::text() const
{
    return failureText(failure);
}

QString OperationError::cutText(int length) const
{
    return failureTextCut(failure, length);
}

QString OperationError::detail() const
{
    return failureEnglish(failure);
}

} // namespace keyferry
