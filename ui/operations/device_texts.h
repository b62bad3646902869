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
// The same for a card's status line, at most about 2 x `length` characters:
// the sentence cut to `length`, then the first line of what the tablet said,
// cut the same way. A long sentence never hides the tablet's own words.
QString failureTextCut(const Failure& failure, int length);
// The same in English, for the details a user copies into a report.
QString failureEnglish(const Failure& failure);
// The step in the user's language.
QString statusText(const Status& status);

} // namespace keyferry
