/*
 * One static table of name and key pairs feeds everything here: the list of names is copied from
 * it, and both lookups scan it from the top. Its row order is therefore the order of the names. A
 * lookup that finds nothing answers with US English instead of reporting a failure, so a caller
 * cannot tell an unknown value from the real US entry.
 */
#include "keyboard_layouts.h"

namespace keyferry {

const std::vector<std::pair<QString, QString>>& keyboardLayouts()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const std::vector<std::pair<QString, QString>> table = {
        {QStringLiteral("US English"), QStringLiteral("us")},
        {QStringLiteral("UK English"), QStringLiteral("uk")},
        {QStringLiteral("German"), QStringLiteral("de")},
        {QStringLiteral("French"), QStringLiteral("fr")},
        {QStringLiteral("Canadian French"), QStringLiteral("fr_ca")},
        {QStringLiteral("Spanish"), QStringLiteral("es")},
        {QStringLiteral("Italian"), QStringLiteral("it")},
        {QStringLiteral("Portuguese"), QStringLiteral("pt")},
        {QStringLiteral("Brazilian"), QStringLiteral("br")},
        {QStringLiteral("Dutch"), QStringLiteral("nl")},
        {QStringLiteral("Swedish"), QStringLiteral("sv")},
        {QStringLiteral("Norwegian"), QStringLiteral("no")},
        {QStringLiteral("Danish"), QStringLiteral("dk")},
        {QStringLiteral("Finnish"), QStringLiteral("fi")},
        {QStringLiteral("Icelandic"), QStringLiteral("is")},
        {QStringLiteral("Swiss German"), QStringLiteral("de_ch")},
        {QStringLiteral("Swiss French"), QStringLiteral("fr_ch")},
        {QStringLiteral("Belgian"), QStringLiteral("be")},
        {QStringLiteral("Russian"), QStringLiteral("ru")},
        {QStringLiteral("Ukrainian"), QStringLiteral("ua")},
        {QStringLiteral("Czech"), QStringLiteral("cz")},
        {QStringLiteral("Hungarian"), QStringLiteral("hu")},
        {QStringLiteral("Turkish"), QStringLiteral("tr")},
        {QStringLiteral("Greek"), QStringLiteral("gr")},
        {QStringLiteral("Hebrew"), QStringLiteral("he")},
    };
    return table;
}

const QStringList& layoutNames()
{
    static const QStringList names = [] {
        QStringList out;
        for (const auto& [name, key] : keyboardLayouts())
            out << name;
        return out;
    }();
    return names;
}

QString layoutKeyFor(const QString& displayName)
{
    // The match is exact, case included: "German" gives "de", but "german" falls through to "us".
    for (const auto& [name, key] : keyboardLayouts())
        if (name == displayName)
            return key;
    return QStringLiteral("us");
}

QString layoutNameFor(const QString& key)
{
    for (const auto& [name, layoutKey] : keyboardLayouts())
        if (layoutKey == key)
            return name;
    // Has to stay the name the table pairs with "us": an unknown key then turns into a name that
    // layoutKeyFor() can turn back.
    return QStringLiteral("US English");
}

} // namespace keyferry
