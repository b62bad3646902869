#include "layouts.h"

#include <algorithm>
#include <stdexcept>

namespace keyferry::layouts {

uint16_t DEAD_KEY_UNICODE(uint32_t dead_key)
{
    switch (dead_key) {
    case Key_Dead_Grave: return 0x0060;
    case Key_Dead_Acute: return 0x00B4;
    case Key_Dead_Circumflex: return 0x0302;
    case Key_Dead_Tilde: return 0x0303;
    case Key_Dead_Diaeresis: return 0x0308;
    default: throw std::invalid_argument("Not a dead key with a stored character");
    }
}

std::vector<LetterMapping> _us_letters()
{
    // Keycodes 16-25, 30-38 and 44-50 carry the letters of the three US rows.
    static constexpr std::pair<uint16_t, char> KEYS[] = {
        {16, 'q'}, {17, 'w'}, {18, 'e'}, {19, 'r'}, {20, 't'}, {21, 'y'}, {22, 'u'}, {23, 'i'}, {24, 'o'},
        {25, 'p'}, {30, 'a'}, {31, 's'}, {32, 'd'}, {33, 'f'}, {34, 'g'}, {35, 'h'}, {36, 'j'}, {37, 'k'},
        {38, 'l'}, {44, 'z'}, {45, 'x'}, {46, 'c'}, {47, 'v'}, {48, 'b'}, {49, 'n'}, {50, 'm'},
    };
    std::vector<LetterMapping> rows;
    for (const auto& [keycode, letter] : KEYS) {
        const auto upper = static_cast<uint16_t>(letter - 'a' + 'A');
        rows.push_back({keycode, static_cast<uint16_t>(letter), upper, upper});
    }
    return rows;
}

namespace {

void replace_letter(std::vector<LetterMapping>& rows, uint16_t keycode, char letter)
{
    const auto upper = static_cast<uint16_t>(letter - 'a' + 'A');
    const auto row =
        std::find_if(rows.begin(), rows.end(), [&](const LetterMapping& m) { return m.keycode == keycode; });
    *row = {keycode, static_cast<uint16_t>(letter), upper, upper};
}

} // namespace

std::vector<LetterMapping> _qwertz_letters()
{
    auto rows = _us_letters();
    replace_letter(rows, 21, 'z');
    replace_letter(rows, 44, 'y');
    return rows;
}

std::vector<LetterMapping> _azerty_letters()
{
    auto rows = _us_letters();
    replace_letter(rows, 16, 'a');
    replace_letter(rows, 17, 'z');
    replace_letter(rows, 30, 'q');
    replace_letter(rows, 44, 'w');
    return rows;
}

const std::vector<std::pair<std::string, LayoutProducer>>& LAYOUTS()
{
    static const std::vector<std::pair<std::string, LayoutProducer>> table = {
        {"us", us_layout},
        {"uk", uk_layout},
        {"de", german_layout},
        {"fr", french_layout},
        {"fr_ca", canadian_french_layout},
        {"es", spanish_layout},
        {"it", italian_layout},
        {"pt", portuguese_layout},
        {"br", brazilian_layout},
        {"nl", dutch_layout},
        {"sv", swedish_layout},
        {"no", norwegian_layout},
        {"dk", danish_layout},
        {"fi", finnish_layout},
        {"is", icelandic_layout},
        {"de_ch", swiss_german_layout},
        {"fr_ch", swiss_french_layout},
        {"be", belgian_layout},
        {"ru", russian_layout},
        {"ua", ukrainian_layout},
        {"cz", czech_layout},
        {"hu", hungarian_layout},
        {"tr", turkish_layout},
        {"gr", greek_layout},
        {"he", hebrew_layout},
    };
    return table;
}

Layout get_layout_mappings(const std::string& layout_name)
{
    for (const auto& [key, producer] : LAYOUTS())
        if (key == layout_name)
            return producer();
    std::string keys;
    for (const auto& [key, producer] : LAYOUTS())
        keys += (keys.empty() ? "'" : ", '") + key + "'";
    throw std::invalid_argument("Unknown layout: " + layout_name + ". Available: [" + keys + "]");
}

} // namespace keyferry::layouts
