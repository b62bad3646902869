#include "keyboard_layouts.h"

namespace keyferry {

const std::vector<std::pair<QString, QString>>& KEYBOARD_LAYOUTS()
{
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

const QStringList& LAYOUT_NAMES()
{
    static const QStringList names = [] {
        QStringList out;
        for (const auto& [name, key] : KEYBOARD_LAYOUTS())
            out << name;
        return out;
    }();
    return names;
}

const std::map<QString, QString>& LAYOUT_MAP()
{
    static const std::map<QString, QString> map(KEYBOARD_LAYOUTS().begin(), KEYBOARD_LAYOUTS().end());
    return map;
}

} // namespace keyferry
