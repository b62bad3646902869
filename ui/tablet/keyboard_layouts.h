#pragma once

// The keyboard languages as the window shows them: the catalogue's layout
// keys, in menu order, with their names in the user's language. The window
// and the settings name a language by its key ("de", "fr_ca"); only what the
// user reads is a name.

#include <QList>
#include <QString>

namespace keyferry {

struct Language {
    QString key;
    QString name;
};

// All 25, in menu order.
const QList<Language>& languages();
bool isLanguageKey(const QString& key);
// The name of a key in the user's language; the key itself when it names no layout.
QString languageName(const QString& key);
// The layout a settings value names: a key, or the English name that older
// settings files stored. Empty when it names none.
QString languageKeyFromSetting(const QString& stored);

} // namespace keyferry
