#pragma once

// Why an operation failed, as a type the window can act on and say in the
// user's language, instead of an English message to parse.

#include "outcome/device_error.h"

#include <QMetaType>
#include <QString>

#include <exception>

namespace keyferry {

struct OperationError {
    Failure failure;

    FailureCode code() const { return failure.code; }
    // What the window shows, in the user's language.
    QString text() const;
    // The same for a status line, cut to about `length` characters without
    // losing what the tablet said (failureTextCut).
    QString cutText(int length) const;
    // The same in English, for "Copy details".
    QString detail() const;

    // The error an exception thrown by the device logic stands for.
    static OperationError fromException(const std::exception_ptr& exception);
};

} // namespace keyferry

Q_DECLARE_METATYPE(keyferry::OperationError)
