#pragma once

// The languages as the user sees them: display names paired with layout keys,
// in menu order. The settings store display names; the tablet stores keys.

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace keyferry {

const std::vector<std::pair<QString, QString>>& keyboardLayouts();
const QStringList& layoutNames();
// The key of a display name; "us" for a name that is not in the menu.
QString layoutKeyFor(const QString& displayName);
// The display name of a key; "US English" for a key that is not in the menu.
QString layoutNameFor(const QString& key);

} // namespace keyferry
