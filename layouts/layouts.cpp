/*
 * Holds the catalogue of layouts and the base letter sets they are built from. The QWERTZ and
 * AZERTY sets start as the US letters and have single rows overwritten, so the keycode order
 * survives. The catalogue stores producer functions rather than finished layouts:
 * getLayoutMappings finds an entry by its key and calls its producer, which builds a new Layout on
 * each call.
 */
#include "layouts.h"

#include <algorithm>
#include <stdexcept>

namespace keyferry::layouts {

// Grave and acute are stored as spacing characters, the other three as combining marks. Passing
// isDeadKey() is not enough to be accepted: 0x01001254 lies in that range and still throws.
uint16_t deadKeyUnicode(uint32_t deadKey)
{
    switch (deadKey) {
    case Key_Dead_Grave: return 0x0060;
    case Key_Dead_Acute: return 0x00B4;
    case Key_Dead_Circumflex: return 0x0302;
    case Key_Dead_Tilde: return 0x0303;
    case Key_Dead_Diaeresis: return 0x0308;
    default: throw std::invalid_argument("Not a dead key with a stored character");
    }
}

std::vector<LetterMapping> usLetters()
{
    // Keycodes 16-25, 30-38 and 44-50 carry the letters of the three US rows.
    static constexpr std::pair<uint16_t, char> KEYS[] = {
        {16, 'q'}, {17, 'w'}, {18, 'e'}, {19, 'r'}, {20, 't'}, {21, 'y'}, {22, 'u'}, {23, 'i'}, {24, 'o'},
        {25, 'p'}, {30, 'a'}, {31, 's'}, {32, 'd'}, {33, 'f'}, {34, 'g'}, {35, 'h'}, {36, 'j'}, {37, 'k'},
        {38, 'l'}, {44, 'z'}, {45, 'x'}, {46, 'c'}, {47, 'v'}, {48, 'b'}, {49, 'n'}, {50, 'm'},
    };
    std::vector<LetterMapping> rows;
    for (const auto& [keycode, letter] : KEYS) {
        // Works for small ASCII letters only: q is 0x71, and 0x71 - 0x61 + 0x41 gives 0x51, Q.
        const auto upper = static_cast<uint16_t>(letter - 'a' + 'A');
        rows.push_back({keycode, static_cast<uint16_t>(letter), upper, upper});
    }
    return rows;
}

namespace {

// The keycode must already have a row, since the search result is used unchecked.
void replaceLetter(std::vector<LetterMapping>& rows, uint16_t keycode, char letter)
{
    const auto upper = static_cast<uint16_t>(letter - 'a' + 'A');
    const auto row =
        std::find_if(rows.begin(), rows.end(), [&](const LetterMapping& m) { return m.keycode == keycode; });
    *row = {keycode, static_cast<uint16_t>(letter), upper, upper};
}

} // namespace

std::vector<LetterMapping> qwertzLetters()
{
    auto rows = usLetters();
    replaceLetter(rows, 21, 'z');
    replaceLetter(rows, 44, 'y');
    return rows;
}

// q and a change places, as do w and z. Keycode 50 still types m here; layouts with a comma there
// remove that row themselves.
std::vector<LetterMapping> azertyLetters()
{
    auto rows = usLetters();
    replaceLetter(rows, 16, 'a');
    replaceLetter(rows, 17, 'z');
    replaceLetter(rows, 30, 'q');
    replaceLetter(rows, 44, 'w');
    return rows;
}

const std::vector<LayoutEntry>& layouts()
{
    // Built on first use and never changed, so the pointers findLayout() hands out stay valid
    // while the program runs.
    static const std::vector<LayoutEntry> table = {
        {"us", "US English", usLayout},
        {"uk", "UK English", ukLayout},
        {"de", "German", germanLayout},
        {"fr", "French", frenchLayout},
        {"fr_ca", "Canadian French", canadianFrenchLayout},
        {"es", "Spanish", spanishLayout},
        {"it", "Italian", italianLayout},
        {"pt", "Portuguese", portugueseLayout},
        {"br", "Brazilian", brazilianLayout},
        {"nl", "Dutch", dutchLayout},
        {"sv", "Swedish", swedishLayout},
        {"no", "Norwegian", norwegianLayout},
        {"dk", "Danish", danishLayout},
        {"fi", "Finnish", finnishLayout},
        {"is", "Icelandic", icelandicLayout},
        {"de_ch", "Swiss German", swissGermanLayout},
        {"fr_ch", "Swiss French", swissFrenchLayout},
        {"be", "Belgian", belgianLayout},
        {"ru", "Russian", russianLayout},
        {"ua", "Ukrainian", ukrainianLayout},
        {"cz", "Czech", czechLayout},
        {"hu", "Hungarian", hungarianLayout},
        {"tr", "Turkish", turkishLayout},
        {"gr", "Greek", greekLayout},
        {"he", "Hebrew", hebrewLayout},
    };
    return table;
}

// The key must match exactly, including case: "de_ch" is found, "DE_CH" is not.
const LayoutEntry* findLayout(const std::string& key)
{
    for (const auto& entry : layouts())
        if (entry.key == key)
            return &entry;
    return nullptr;
}

Layout getLayoutMappings(const std::string& layoutName)
{
    if (const LayoutEntry* entry = findLayout(layoutName))
        return entry->produce();
    // Collects the known keys for the message, in catalogue order, as 'us', 'uk', 'de' and so on.
    std::string keys;
    for (const auto& entry : layouts())
        keys += (keys.empty() ? "'" : ", '") + entry.key + "'";
    throw std::invalid_argument("Unknown layout: " + layoutName + ". Available: [" + keys + "]");
}

} // namespace keyferry::layouts
