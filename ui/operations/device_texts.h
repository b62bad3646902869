#pragma once

// The words for what device work reports: each failure and status code has
// its one English sentence here, and the window shows it in the user's
// language. The arguments fill the sentence's blanks; what the tablet said
// follows it as it is.

#include "outcome/device_error.h"

#include <QString>

namespace keyferry {

// The failure in the user's language.
QString failureText(const Failure& failure);
// The same in English, for the details a user copies into a report.
QString failureEnglish(const Failure& failure);
// The step in the user's language.
QString statusText(const Status& status);

} // namespace keyferry
