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
// The same for a card's status line: its first `length` characters; but
// when the sentence fits in them, the whole sentence and the first line of
// what the tablet said, cut to `length` too, so that the cut never leaves the
// tablet's words out.
QString failureTextCut(const Failure& failure, int length);
// The same in English, for the details a user copies into a report.
QString failureEnglish(const Failure& failure);
// The step in the user's language.
QString statusText(const Status& status);

} // namespace keyferry
