#pragma once

// The languages as the user sees them: display names paired with layout keys,
// in menu order. The settings store display names; the tablet stores keys.

#include <QString>
#include <QStringList>

#include <map>
#include <utility>
#include <vector>

namespace keyferry {

const std::vector<std::pair<QString, QString>>& KEYBOARD_LAYOUTS();
const QStringList& LAYOUT_NAMES();
const std::map<QString, QString>& LAYOUT_MAP();

} // namespace keyferry
