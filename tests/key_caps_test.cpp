// What a picture of a layout shows, against what the patcher really writes
// into the tablet's library for that layout.
#include "key_caps.h"
#include "language/layout_patcher.h"
#include "layouts.h"

#include "support/fake_libepaper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace keyferry::layouts {
namespace {

using test::TableEntry;

// The patched table's entries of each keycode, plain level first: the
// lowest modifier byte is the plain level and the next the Shift level,
// as the patcher reads them.
std::map<uint16_t, std::vector<TableEntry>> levelsOf(const std::string& library)
{
    std::map<uint16_t, std::vector<TableEntry>> keys;
    for (std::size_t i = 0; i < ENTRY_COUNT; ++i) {
        const TableEntry e = test::entryAt(library, i);
        keys[e.keycode].push_back(e);
    }
    for (auto& [keycode, entries] : keys)
        std::stable_sort(entries.begin(), entries.end(),
                         [](const TableEntry& a, const TableEntry& b) { return a.modifiers < b.modifiers; });
    return keys;
}

// The picture shows the US characters on the keys a layout leaves alone, as a
// US firmware table has them: it is checked against such a table (the fixed
// one of earlier rounds). A firmware whose table differs there types its own.
TEST(KeyCaps, EveryLayoutShowsWhatThePatchedLibraryTypes)
{
    const std::string stock = test::stockLibrary(1, 0);
    for (const auto& [key, name, producer] : layouts()) {
        SCOPED_TRACE(key);
        const auto table = levelsOf(patchBinary(stock, key));
        const KeyCapRows rows = keyCaps(key);
        ASSERT_EQ(rows.size(), isoCharacterRows().size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            std::vector<uint16_t> shown;
            for (const KeyCap& cap : rows[r]) {
                SCOPED_TRACE(cap.keycode);
                shown.push_back(cap.keycode);
                const auto& levels = table.at(cap.keycode);
                ASSERT_GE(levels.size(), 2u);
                EXPECT_EQ(cap.plain, levels[0].unicode);
                EXPECT_EQ(cap.shift, levels[1].unicode);
                // The tablet's handler composes an entry whose special field is 1.
                EXPECT_EQ(cap.plainDead, levels[0].special == 1);
                EXPECT_EQ(cap.shiftDead, levels[1].special == 1);
            }
            // Every key of the row is shown, in order, but the 102nd key,
            // which no layout of the catalogue gives a character.
            std::vector<uint16_t> expected = isoCharacterRows()[r];
            std::erase(expected, KEY_102ND);
            EXPECT_EQ(shown, expected);
        }
    }
}

TEST(KeyCaps, MarksWhatDiffersFromUsEnglishAndWhatIsPrintedOnce)
{
    struct Case {
        const char* layout;
        KeyCap cap;
    };
    // keycode, plain, shift, plain dead, shift dead, differs, single legend
    const Case cases[] = {
        {"us", {16, 'q', 'Q', false, false, false, true}},
        {"us", {26, '[', '{', false, false, false, false}},
        {"de", {21, 'z', 'Z', false, false, true, true}},
        {"de", {30, 'a', 'A', false, false, false, true}},
        {"de", {41, '^', 0xB0, false, false, true, false}}, // typed at once, not a dead key
        {"fr_ca", {26, 0x0302, 0x0308, true, true, true, false}},
        {"fr_ca", {41, '`', 0x0303, true, true, true, false}}, // the same grave, but dead
        {"tr", {23, 0x0131, 'I', false, false, true, false}},  // I is the capital of i, not of ı
        {"tr", {40, 'i', 0x0130, false, false, true, false}},
        {"gr", {17, 0x03C2, 0x03A3, false, false, true, false}}, // final sigma
        {"he", {18, 0x05E7, 0x05E7, false, false, true, true}},  // no capitals
        {"ru", {41, 0x0451, 0x0401, false, false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + std::to_string(c.cap.keycode));
        const KeyCap* found = nullptr;
        const KeyCapRows rows = keyCaps(c.layout);
        for (const auto& row : rows)
            for (const auto& cap : row)
                if (cap.keycode == c.cap.keycode)
                    found = &cap;
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(*found, c.cap);
    }
    for (const auto& row : keyCaps("us"))
        for (const auto& cap : row)
            EXPECT_FALSE(cap.differsFromUs) << cap.keycode;
}

TEST(KeyCaps, TheExtraIsoKeyIsShownOnceALayoutHasARowForIt)
{
    Layout layout = germanLayout();
    layout.punct.push_back({KEY_102ND, '<', '<', '>', '>'});
    const KeyCapRows rows = keyCaps(layout);
    ASSERT_FALSE(rows[3].empty());
    EXPECT_EQ(rows[3].front(), (KeyCap{KEY_102ND, '<', '>', false, false, true, false}));
    EXPECT_EQ(rows[3].size(), 11u);
    EXPECT_THROW(keyCaps(std::string("DE")), std::invalid_argument);
}

TEST(KeyCaps, CharactersAreWrittenAsAKeyboardPrintsThem)
{
    const std::pair<uint16_t, std::string> cases[] = {
        {0x0302, "^"},
        {0x0308, "\u00A8"},
        {0x0303, "~"},
        {0x0060, "`"},
        {0x00FC, "\u00FC"},
        {0x05E7, "\u05E7"},
        {0x0306, "\u02D8"},       // a breve
        {0x0345, "\u25CC\u0345"}, // a mark without a spacing form sits on a dotted circle
        {0x000D, ""},
        {0x007F, ""},
        {0xFFFF, ""},
        {0xD800, ""},
    };
    for (const auto& [codePoint, text] : cases)
        EXPECT_EQ(capText(codePoint), text) << codePoint;
}

} // namespace
} // namespace keyferry::layouts
