/*
 * Checks the layout catalogue against fixed data, from the list of layouts and their sizes down to
 * single keys that are easy to get wrong. The tests fetch a Layout by its key, then pick a row by
 * keycode from its letters or its punctuation with two small lookup helpers. Other tests cover the
 * error for an unknown key, the base letter sets, the independence of returned lists and the dead
 * key range. They share no state and can run in any order.
 */
#include "layouts.h"

#include <gtest/gtest.h>

#include <set>

namespace keyferry::layouts {
namespace {

// Points into the given layout, so the layout must live as long as the result is used. nullptr
// means the key is not among the letters, though it may be among the punctuation.
const LetterMapping* letter(const Layout& l, uint16_t keycode)
{
    for (const auto& m : l.letters)
        if (m.keycode == keycode)
            return &m;
    return nullptr;
}

const PunctMapping* punct(const Layout& l, uint16_t keycode)
{
    for (const auto& m : l.punct)
        if (m.keycode == keycode)
            return &m;
    return nullptr;
}

TEST(LayoutCatalogue, HasTheTwentyFiveLayoutsInMenuOrderWithTheirRowCounts)
{
    struct Expected {
        const char* key;
        std::size_t letters, punct;
    };
    // French and Belgian have 25 letters because their key 50 gives a comma and is listed as
    // punctuation.
    const Expected expected[] = {
        {"us", 26, 0},     {"uk", 26, 4},     {"de", 26, 18}, {"fr", 25, 22}, {"fr_ca", 26, 11},
        {"es", 26, 11},    {"it", 26, 11},    {"pt", 26, 11}, {"br", 26, 11}, {"nl", 26, 21},
        {"sv", 26, 18},    {"no", 26, 18},    {"dk", 26, 18}, {"fi", 26, 18}, {"is", 26, 18},
        {"de_ch", 26, 18}, {"fr_ch", 26, 18}, {"be", 25, 22}, {"ru", 26, 9},  {"ua", 26, 9},
        {"cz", 26, 21},    {"hu", 26, 21},    {"tr", 26, 11}, {"gr", 26, 3},  {"he", 26, 6},
    };
    // Stops the test on a mismatch, since the loop indexes the catalogue by the length of this
    // table.
    ASSERT_EQ(layouts().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].key);
        EXPECT_EQ(layouts()[i].key, expected[i].key);
        const Layout l = getLayoutMappings(expected[i].key);
        EXPECT_EQ(l.letters.size(), expected[i].letters);
        EXPECT_EQ(l.punct.size(), expected[i].punct);
        // A keycode occurs at most once in a layout.
        std::set<uint16_t> keycodes;
        // Both lists feed one set, so a keycode present in letters and in punctuation fails as
        // well as one repeated within a list.
        for (const auto& m : l.letters)
            EXPECT_TRUE(keycodes.insert(m.keycode).second) << m.keycode;
        for (const auto& m : l.punct)
            EXPECT_TRUE(keycodes.insert(m.keycode).second) << m.keycode;
    }
}

TEST(LayoutCatalogue, UnknownKeysAreRefusedWithTheListOfKeys)
{
    // Lookup is exact: a capital, a trailing space and an empty key are each refused.
    for (const std::string key : {"DE", "de ", "xx", ""}) {
        try {
            getLayoutMappings(key);
            FAIL() << key;
        } catch (const std::invalid_argument& e) {
            // The whole message is compared, so adding or reordering a layout changes this text
            // too.
            EXPECT_EQ(
                std::string(e.what()),
                "Unknown layout: " + key +
                    ". Available: ['us', 'uk', 'de', 'fr', 'fr_ca', 'es', 'it', 'pt', 'br', 'nl', 'sv', "
                    "'no', 'dk', 'fi', 'is', 'de_ch', 'fr_ch', 'be', 'ru', 'ua', 'cz', 'hu', 'tr', 'gr', "
                    "'he']");
        }
    }
}

TEST(LayoutCatalogue, BaseLetterSets)
{
    const auto us = usLetters();
    // The indexes follow the three letter rows: keys 16 to 25 are 0 to 9, 30 to 38 are 10 to 18,
    // and 44 to 50 are 19 to 25.
    ASSERT_EQ(us.size(), 26u);
    EXPECT_EQ(us[0], (LetterMapping{16, 'q', 'Q', 'Q'}));
    EXPECT_EQ(us[25], (LetterMapping{50, 'm', 'M', 'M'}));
    const auto qwertz = qwertzLetters();
    EXPECT_EQ(qwertz[5], (LetterMapping{21, 'z', 'Z', 0x5A}));
    EXPECT_EQ(qwertz[19], (LetterMapping{44, 'y', 'Y', 0x59}));
    const auto azerty = azertyLetters();
    EXPECT_EQ(azerty[0], (LetterMapping{16, 'a', 'A', 0x41}));
    EXPECT_EQ(azerty[1], (LetterMapping{17, 'z', 'Z', 0x5A}));
    EXPECT_EQ(azerty[10], (LetterMapping{30, 'q', 'Q', 0x51}));
    EXPECT_EQ(azerty[19], (LetterMapping{44, 'w', 'W', 0x57}));
}

TEST(LayoutCatalogue, RowsThatDeserveACloserLook)
{
    EXPECT_EQ(getLayoutMappings("fi"), getLayoutMappings("sv"));

    for (const char* key : {"fr", "be"}) {
        const Layout l = getLayoutMappings(key);
        EXPECT_EQ(letter(l, 50), nullptr);
        EXPECT_EQ(*punct(l, 50), (PunctMapping{50, ',', ',', '?', '?'}));
        // M sits on key 39 here and is stored as punctuation, yet with the same keysym on both
        // levels.
        EXPECT_EQ(*punct(l, 39), (PunctMapping{39, 'm', 0x4D, 'M', 0x4D}));
    }

    const Layout gr = getLayoutMappings("gr");
    EXPECT_EQ(*letter(gr, 16), (LetterMapping{16, ';', ':', 0x3B}));

    const Layout he = getLayoutMappings("he");
    // Hebrew has no capitals, so both levels carry the same character.
    for (const auto& m : he.letters)
        EXPECT_EQ(m.lower, m.upper);
    EXPECT_EQ(letter(he, 16)->lower, '/');
    EXPECT_EQ(letter(he, 17)->lower, '\'');

    const Layout tr = getLayoutMappings("tr");
    EXPECT_EQ(*letter(tr, 23), (LetterMapping{23, 0x0131, 'I', 0x49}));
    EXPECT_EQ(*punct(tr, 40), (PunctMapping{40, 'i', 0x0130, 0x0130, 0x0130}));

    const Layout ua = getLayoutMappings("ua");
    EXPECT_EQ(*letter(ua, 31), (LetterMapping{31, 0x0456, 0x0406, 0x0406}));
    // The temporary layout lives until the comparison is done, so pointing into it is fine within
    // this one expression.
    EXPECT_EQ(*letter(ua, 30), *letter(getLayoutMappings("ru"), 30));

    const Layout frCa = getLayoutMappings("fr_ca");
    EXPECT_EQ(*punct(frCa, 26), (PunctMapping{26, 0x0302, Key_Dead_Circumflex, 0x0308, Key_Dead_Diaeresis}));
    EXPECT_EQ(*punct(frCa, 41), (PunctMapping{41, 0x60, Key_Dead_Grave, 0x0303, Key_Dead_Tilde}));
    // No key gives the characters a US keyboard has on the keys that now carry accents.
    for (const auto& m : frCa.punct)
        for (const uint16_t c : {m.plain, m.shift})
            EXPECT_EQ(std::u16string(u"[]{}\\|<>").find(static_cast<char16_t>(c)), std::u16string::npos) << c;
}

TEST(LayoutCatalogue, EveryCallBuildsNewLists)
{
    Layout first = getLayoutMappings("fr");
    // Changes the returned copy in both lists; were the catalogue to hand out shared data, the
    // second call would show it.
    first.punct.clear();
    first.letters[0].lower = 'x';
    const Layout second = getLayoutMappings("fr");
    EXPECT_EQ(second.punct.size(), 22u);
    EXPECT_EQ(second.letters[0].lower, 'a');
}

TEST(LayoutCatalogue, DeadKeyRangeAndStoredCharacters)
{
    // The range includes both ends, so each end is tested with its neighbour just outside.
    EXPECT_TRUE(isDeadKey(0x01001250));
    EXPECT_TRUE(isDeadKey(0x01001263));
    EXPECT_FALSE(isDeadKey(0x0100124F));
    EXPECT_FALSE(isDeadKey(0x01001264));
    // Stored characters are not uniform: acute gives the standalone sign, diaeresis the combining
    // mark.
    EXPECT_EQ(deadKeyUnicode(Key_Dead_Acute), 0x00B4);
    EXPECT_EQ(deadKeyUnicode(Key_Dead_Diaeresis), 0x0308);
}

} // namespace
} // namespace keyferry::layouts
