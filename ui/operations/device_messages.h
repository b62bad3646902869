#pragma once

// The device logic speaks English. Its fixed messages, errors and progress
// alike, are translated here for the window; a message that begins with one
// of them and goes on with the tablet's own words (": Permission denied")
// keeps those words as they are.

#include <QString>

namespace keyferry {

QString translatedDeviceMessage(const QString& message);

} // namespace keyferry
