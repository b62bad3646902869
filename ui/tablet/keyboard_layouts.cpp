#include "keyboard_layouts.h"

#include "layouts.h"

#include <QCoreApplication>

namespace keyferry {

const QList<LanguageChoice>& languageChoices()
{
    static const QList<LanguageChoice> choices = [] {
        QList<LanguageChoice> out;
        for (const auto& entry : layouts::layouts())
            out.append({QString::fromStdString(entry.key),
                        QCoreApplication::translate("Languages", entry.displayName.c_str())});
        return out;
    }();
    return choices;
}

bool isLanguageKey(const QString& key)
{
    return layouts::findLayout(key.toStdString()) != nullptr;
}

QString languageName(const QString& key)
{
    const auto* entry = layouts::findLayout(key.toStdString());
    return entry ? QCoreApplication::translate("Languages", entry->displayName.c_str()) : key;
}

QString languageKeyFromSetting(const QString& stored)
{
    if (isLanguageKey(stored))
        return stored;
    for (const auto& entry : layouts::layouts())
        if (stored == QString::fromStdString(entry.displayName))
            return QString::fromStdString(entry.key);
    return {};
}

} // namespace keyferry
