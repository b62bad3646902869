/*
 * Turns the layouts library's catalogue into what the window shows and what the settings store.
 * Each function starts from that catalogue: languages() copies it into a list once, and the others
 * look up a key or an English name when asked. Keys pass through unchanged, while names are
 * translated in the "Languages" context, the one under which the names above are listed for the
 * translators.
 */
#include "keyboard_layouts.h"

#include "layouts.h"

#include <QCoreApplication>

namespace keyferry {

namespace {

// The catalogue's display names, listed for the translators: the names are
// data of the layouts library, translated when shown.
[[maybe_unused]] constexpr const char* LANGUAGE_NAMES[] = {
    QT_TRANSLATE_NOOP("Languages", "US English"),      QT_TRANSLATE_NOOP("Languages", "UK English"),
    QT_TRANSLATE_NOOP("Languages", "German"),          QT_TRANSLATE_NOOP("Languages", "French"),
    QT_TRANSLATE_NOOP("Languages", "Canadian French"), QT_TRANSLATE_NOOP("Languages", "Spanish"),
    QT_TRANSLATE_NOOP("Languages", "Italian"),         QT_TRANSLATE_NOOP("Languages", "Portuguese"),
    QT_TRANSLATE_NOOP("Languages", "Brazilian"),       QT_TRANSLATE_NOOP("Languages", "Dutch"),
    QT_TRANSLATE_NOOP("Languages", "Swedish"),         QT_TRANSLATE_NOOP("Languages", "Norwegian"),
    QT_TRANSLATE_NOOP("Languages", "Danish"),          QT_TRANSLATE_NOOP("Languages", "Finnish"),
    QT_TRANSLATE_NOOP("Languages", "Icelandic"),       QT_TRANSLATE_NOOP("Languages", "Swiss German"),
    QT_TRANSLATE_NOOP("Languages", "Swiss French"),    QT_TRANSLATE_NOOP("Languages", "Belgian"),
    QT_TRANSLATE_NOOP("Languages", "Russian"),         QT_TRANSLATE_NOOP("Languages", "Ukrainian"),
    QT_TRANSLATE_NOOP("Languages", "Czech"),           QT_TRANSLATE_NOOP("Languages", "Hungarian"),
    QT_TRANSLATE_NOOP("Languages", "Turkish"),         QT_TRANSLATE_NOOP("Languages", "Greek"),
    QT_TRANSLATE_NOOP("Languages", "Hebrew"),
};

} // namespace

const QList<Language>& languages()
{
    // Built on the first call and kept, so the names have the translation in force at that moment:
    // a translator has to be installed before anything asks for the list. The returned reference
    // stays valid until the program ends.
    static const QList<Language> choices = [] {
        QList<Language> out;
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
    // Translated at every call, unlike the list of languages(). An unknown key comes back as it
    // is, so the caller has something to show.
    return entry ? QCoreApplication::translate("Languages", entry->displayName.c_str()) : key;
}

QString languageKeyFromSetting(const QString& stored)
{
    // Keys are tried first, so a current settings value returns without a search through the
    // names.
    if (isLanguageKey(stored))
        return stored;
    // Compared with the catalogue's own English name, not its translation: a stored "German" is
    // found whatever language the window uses.
    for (const auto& entry : layouts::layouts())
        if (stored == QString::fromStdString(entry.displayName))
            return QString::fromStdString(entry.key);
    return {};
}

} // namespace keyferry
