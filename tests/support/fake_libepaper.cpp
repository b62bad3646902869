/*
 * Builds fake library images with a keyboard table inside and judges what patching made of them. A
 * table comes from fixedTable() or is drawn from a seed, is written into seeded noise at a fixed
 * offset, and is read back with entryAt(). patchDeviation() works out the expected bytes from the
 * stock image and the layout and compares them with the patched image. The same seeds give the
 * same image again, so a failure can be repeated.
 */
#include "fake_libepaper.h"

#include "layouts.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <stdexcept>

namespace keyferry::test {

namespace {

// Entry i starts at OFFSET + 16 * i, so the 211 entries fill bytes 151728 to 155103.
constexpr std::size_t OFFSET = 151728;
constexpr std::size_t COUNT = 211;

constexpr uint32_t KEY_ESCAPE = 0x01000000, KEY_TAB = 0x01000001, KEY_BACKSPACE = 0x01000003,
                   KEY_RETURN = 0x01000004, KEY_ENTER = 0x01000005, KEY_SHIFT = 0x01000020,
                   KEY_CONTROL = 0x01000021, KEY_ALT = 0x01000023, KEY_CAPSLOCK = 0x01000024,
                   KEY_F1 = 0x01000030, DEAD_GRAVE = 0x01001250, DEAD_ACUTE = 0x01001251,
                   DEAD_CIRCUMFLEX = 0x01001252, DEAD_DIAERESIS = 0x01001257;
constexpr uint8_t IS_DEAD = 0x01, IS_LETTER = 0x02, IS_MODIFIER = 0x04;
constexpr uint16_t NONE = 0xFFFF;

// Writes the low bytes of value, lowest first, whatever the host's byte order: 0x0302 in two bytes
// becomes 02 03. Nothing checks that at + bytes lies inside the string.
void put(std::string& out, std::size_t at, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
}

uint32_t get(const std::string& in, std::size_t at, int bytes)
{
    uint32_t v = 0;
    // Goes from the highest byte down, as put() stores the lowest first. The cast to unsigned char
    // keeps a byte such as 0xA5 from being extended as a negative number.
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)]);
    return v;
}

std::string filler(unsigned build)
{
    std::string bytes(FAKE_LIBRARY_SIZE, '\0');
    std::mt19937 gen(build);
    for (auto& c : bytes)
        c = static_cast<char>(gen());
    // An ELF header whose program headers follow it and whose section headers
    // end the file, as the linker lays them out.
    bytes.replace(0, 4,
                  "\x7f"
                  "ELF");
    bytes[4] = 2; // 64-bit
    bytes[5] = 1; // little-endian
    constexpr std::size_t SECTIONS = 30, SECTION_HEADER = 64, PROGRAM_HEADERS = 8, PROGRAM_HEADER = 56;
    // This ELF field is 8 bytes wide and put() writes at most 4, so the upper half is zeroed on
    // its own; noise left there would make the offset huge. Eight headers of 56 bytes then fill
    // bytes 64 to 511.
    put(bytes, 0x20, 64, 4);
    put(bytes, 0x24, 0, 4);
    // Thirty headers of 64 bytes take the last 1920 bytes, so the section table ends exactly where
    // the file does.
    put(bytes, 0x28, static_cast<uint32_t>(FAKE_LIBRARY_SIZE - SECTIONS * SECTION_HEADER), 4);
    put(bytes, 0x2C, 0, 4);
    put(bytes, 0x36, PROGRAM_HEADER, 2);
    put(bytes, 0x38, PROGRAM_HEADERS, 2);
    put(bytes, 0x3A, SECTION_HEADER, 2);
    put(bytes, 0x3C, SECTIONS, 2);
    return bytes;
}

void writeTable(std::string& library, std::size_t offset, const std::vector<TableEntry>& table)
{
    // The loop below reads COUNT entries unchecked, so another size must stop here.
    if (table.size() != COUNT)
        throw std::logic_error("a table has 211 entries");
    for (std::size_t i = 0; i < COUNT; ++i) {
        const std::size_t at = offset + 16 * i;
        const TableEntry& e = table[i];
        put(library, at, e.keycode, 2);
        put(library, at + 2, e.unicode, 2);
        put(library, at + 4, e.qtcode, 4);
        put(library, at + 8, e.modifiers, 1);
        put(library, at + 9, e.flags, 1);
        put(library, at + 10, e.special, 2);
        put(library, at + 12, e.reserved, 4); // must survive patching
    }
}

// The fixed table of earlier rounds: Qt's modifier values, 0xFFFF for no
// character and 0xA5A5A5A5 in every reserved field.
std::vector<TableEntry> fixedTable()
{
    std::vector<TableEntry> t;
    const auto key = [&](uint16_t kc, uint16_t uc, uint32_t qt, uint8_t mods = 0, uint8_t flags = 0,
                         uint16_t special = 0) {
        t.push_back({kc, uc, qt, mods, flags, special});
    };
    const auto chars = [&](uint16_t kc, char16_t plain, char16_t shift, char16_t altgr) {
        key(kc, plain, plain);
        key(kc, shift, shift, 1);
        key(kc, altgr, altgr, 2);
    };

    key(1, 0x1B, KEY_ESCAPE);
    const char16_t shifted[] = u"!@#$%^&*()";
    const char16_t altgr[] = u"¹²³¼½¾{[]}";
    for (uint16_t i = 0; i < 10; ++i)
        chars(static_cast<uint16_t>(2 + i), static_cast<char16_t>(i == 9 ? u'0' : u'1' + i), shifted[i],
              altgr[i]);
    chars(12, u'-', u'_', u'\\');
    chars(13, u'=', u'+', u'¸');
    key(14, 0x08, KEY_BACKSPACE);
    key(15, 0x09, KEY_TAB);
    // Each letter gets three entries with the capital as Qt code. For q, keycode 16, the
    // characters are 0x71, 0x51 and, with modifier 4, the control character 0x11.
    const auto letters = [&](uint16_t first, const char* row) {
        for (uint16_t i = 0; row[i]; ++i) {
            const auto lower = static_cast<uint16_t>(row[i]);
            const auto upper = static_cast<uint16_t>(lower - 32);
            key(static_cast<uint16_t>(first + i), lower, upper, 0, IS_LETTER);
            key(static_cast<uint16_t>(first + i), upper, upper, 1, IS_LETTER);
            key(static_cast<uint16_t>(first + i), static_cast<uint16_t>(upper - 64), upper, 4);
        }
    };
    letters(16, "qwertyuiop");
    // The stock table has dead accents where a US keyboard has brackets.
    key(26, 0x0302, DEAD_CIRCUMFLEX, 0, IS_DEAD, 1);
    key(26, 0x0308, DEAD_DIAERESIS, 1, IS_DEAD, 1);
    key(26, u'[', u'[', 2);
    key(27, 0x00B4, DEAD_ACUTE, 0, IS_DEAD, 1);
    key(27, 0x0060, DEAD_GRAVE, 1, IS_DEAD, 1);
    key(27, u']', u']', 2);
    key(28, 0x0D, KEY_RETURN);
    key(29, NONE, KEY_CONTROL, 0, IS_MODIFIER, 4);
    letters(30, "asdfghjkl");
    const auto twoLevels = [&](uint16_t kc, char16_t plain, char16_t shift) {
        key(kc, plain, plain);
        key(kc, shift, shift, 1);
    };
    twoLevels(39, u';', u':');
    twoLevels(40, u'\'', u'"');
    twoLevels(41, u'`', u'~');
    key(42, NONE, KEY_SHIFT, 0, IS_MODIFIER, 1);
    key(43, u'\\', u'\\');
    key(43, u'|', u'|', 1);
    letters(44, "zxcvbnm");
    chars(51, u',', u'<', u'«');
    chars(52, u'.', u'>', u'»');
    chars(53, u'/', u'?', u'¿');
    key(54, NONE, KEY_SHIFT, 0, IS_MODIFIER, 1);
    key(55, u'*', u'*');
    key(56, NONE, KEY_ALT, 0, IS_MODIFIER, 8);
    key(57, u' ', u' ');
    key(58, NONE, KEY_CAPSLOCK, 0, IS_MODIFIER);
    for (uint16_t i = 0; i < 10; ++i)
        key(static_cast<uint16_t>(59 + i), NONE, KEY_F1 + i);
    for (uint16_t kc = 71; kc <= 83; ++kc) {
        key(kc, NONE, 0x01000010u + (kc - 71u));
        key(kc, static_cast<uint16_t>(u'0' + (kc - 71) % 10), static_cast<uint32_t>(u'0' + (kc - 71) % 10),
            1);
    }
    key(87, NONE, KEY_F1 + 10);
    key(88, NONE, KEY_F1 + 11);
    key(96, 0x0D, KEY_ENTER);
    key(97, NONE, KEY_CONTROL, 0, IS_MODIFIER, 4);
    key(98, u'/', u'/');
    key(100, NONE, KEY_ALT, 0, IS_MODIFIER, 2);
    for (uint16_t kc = 102; kc <= 111; ++kc)
        key(kc, NONE, 0x01000010u + (kc - 102u));
    for (uint16_t kc = 113; kc <= 123; ++kc)
        key(kc, NONE, 0x01000060u + (kc - 113u), 0, 0x10); // media keys, with the plugin's own flag
    if (t.size() != COUNT)
        throw std::logic_error("the stock table must have 211 entries, not " + std::to_string(t.size()));
    return t;
}

// Every keycode some layout's patch writes to, at its two lowest levels.
const std::set<uint16_t>& patchedKeycodes()
{
    static const std::set<uint16_t> keycodes = [] {
        // The bracket keys 26 and 27 are in from the start, since patchDeviation() expects them
        // written even where a layout does not name them.
        std::set<uint16_t> all{26, 27};
        for (const auto& entry : layouts::layouts()) {
            const auto layout = entry.produce();
            for (const auto& m : layout.letters)
                all.insert(m.keycode);
            for (const auto& m : layout.punct)
                all.insert(m.keycode);
        }
        return all;
    }();
    return keycodes;
}

// A table drawn from the seed: the fixed table's keys and levels, with every
// value the firmware may hold otherwise drawn anew.
std::vector<TableEntry> drawnTable(unsigned seed)
{
    // The draws all take their numbers from this one generator in turn, so adding, dropping or
    // moving a draw changes the values after it for the same seed.
    std::mt19937 gen(seed * 2654435761U + 12345U);
    const auto draw = [&](uint32_t below) { return static_cast<uint32_t>(gen() % below); };
    const std::vector<TableEntry> fixed = fixedTable();

    // Modifier bytes: any values, as long as they keep the levels' order.
    std::map<uint8_t, uint8_t> modifier;
    // The first byte is 0 to 3 and each next one 1 to 40 higher, so the order is strict and the
    // largest, 3 + 4 * 40 = 163, fits in a byte.
    uint8_t next = static_cast<uint8_t>(draw(4));
    for (const uint8_t qtModifier : {uint8_t{0}, uint8_t{1}, uint8_t{2}, uint8_t{4}, uint8_t{8}}) {
        modifier[qtModifier] = next;
        next = static_cast<uint8_t>(next + 1 + draw(40));
    }
    const uint16_t noCharacter = draw(2) ? 0xFFFF : 0x0000;
    const bool constantReserved = draw(3) == 0;
    const auto reservedValue = static_cast<uint32_t>(gen());
    const auto printable = [&] { return static_cast<uint16_t>(0x21 + draw(0x2FF)); };
    const auto deadKey = [&] {
        return layouts::DEAD_KEY_QT_MIN + draw(layouts::DEAD_KEY_QT_MAX - layouts::DEAD_KEY_QT_MIN + 1);
    };

    // The keys in blocks, each block a key's entries.
    std::vector<std::vector<TableEntry>> keys;
    // Starts a new block when the keycode changes, which relies on fixedTable() listing a key's
    // entries one after another.
    for (const auto& e : fixed) {
        if (keys.empty() || keys.back().front().keycode != e.keycode)
            keys.emplace_back();
        keys.back().push_back(e);
    }
    for (auto& block : keys) {
        const bool patched = patchedKeycodes().contains(block.front().keycode);
        for (std::size_t level = 0; level < block.size(); ++level) {
            TableEntry& e = block[level];
            // The position in the block still is the level here, as fixedTable() lists a key's
            // lowest modifier first and the shuffle comes later. A written level that has a
            // character keeps it in about two of three cases; the other levels get a new one.
            const bool written = patched && level < 2;
            e.modifiers = modifier.at(e.modifiers);
            e.reserved = constantReserved ? reservedValue : static_cast<uint32_t>(gen());
            if (e.unicode == NONE)
                e.unicode = noCharacter;
            else if (!written || draw(3) == 0)
                e.unicode = printable();
            // A dead key is exchanged for another dead key, never for a plain one, because what a
            // patch must write to an entry depends on which of the two it held.
            if (layouts::isDeadKey(e.qtcode))
                e.qtcode = deadKey();
            else if (patched && !(e.flags & IS_LETTER) && draw(3) == 0)
                e.qtcode = printable(); // read only to tell dead keys from others
            if (!layouts::isDeadKey(e.qtcode) && (e.flags & 0x10) == 0 && draw(8) == 0)
                e.flags = static_cast<uint8_t>(e.flags | 0x10);
        }
        // From here on only the modifier byte tells an entry's level, so code that goes by
        // position fails. The keys themselves may change places next, but a key's entries stay
        // together.
        std::shuffle(block.begin(), block.end(), gen);
    }
    if (draw(2))
        std::shuffle(keys.begin(), keys.end(), gen);
    std::vector<TableEntry> table;
    for (const auto& block : keys)
        table.insert(table.end(), block.begin(), block.end());
    return table;
}

} // namespace

unsigned tableSeed()
{
    // Unset or empty gives 1. Text that is no number gives 0 from strtoul, the seed of the fixed
    // table.
    const char* value = std::getenv("KEYFERRY_TABLE_SEED");
    return value && *value ? static_cast<unsigned>(std::strtoul(value, nullptr, 10)) : 1;
}

std::vector<unsigned> roadSeeds()
{
    return {0, 1, 2, 3, 4, 5};
}

std::vector<TableEntry> stockTable(unsigned seed)
{
    return seed == 0 ? fixedTable() : drawnTable(seed);
}

std::vector<TableEntry> stockTableOfBuild(unsigned build, unsigned seed)
{
    // Build 1 keeps the seed as given. Build 2 with seed 0 draws from 209459, so even seed 0 gets
    // a drawn table in another build.
    return build == 1 ? stockTable(seed) : drawnTable(seed * 7919U + build * 104729U + 1U);
}

std::string stockLibrary(unsigned build, unsigned seed)
{
    return fakeLibepaper(stockTableOfBuild(build, seed), build);
}

std::string fakeLibepaper(const std::vector<TableEntry>& table, unsigned build)
{
    std::string library = filler(build);
    writeTable(library, OFFSET, table);
    return library;
}

std::string otherBuildLibepaper()
{
    // The table starts 4096 bytes later, at 155824, past the end of the usual place, which
    // therefore holds only noise.
    std::string library = filler(7);
    writeTable(library, OFFSET + 4096, stockTable(0));
    return library;
}

std::vector<TableEntry> tableWith(const std::vector<TableEntry>& first)
{
    // Fills up to 211 entries with keys from keycode 200 on, so an entry in first with such a
    // keycode may get a double. More than 211 pass through and make writeTable() throw.
    std::vector<TableEntry> t = first;
    for (uint16_t kc = 200; t.size() < COUNT; ++kc)
        t.push_back({kc, NONE, 0x01000100, 0, 0, 0});
    return t;
}

TableEntry entryAt(const std::string& library, std::size_t index)
{
    const std::size_t at = OFFSET + 16 * index;
    return {static_cast<uint16_t>(get(library, at, 2)),
            static_cast<uint16_t>(get(library, at + 2, 2)),
            get(library, at + 4, 4),
            static_cast<uint8_t>(get(library, at + 8, 1)),
            static_cast<uint8_t>(get(library, at + 9, 1)),
            static_cast<uint16_t>(get(library, at + 10, 2)),
            get(library, at + 12, 4)};
}

// Returns an empty string when the patched image is byte for byte what the layout asks for,
// otherwise words for the first difference.
std::string patchDeviation(const std::string& stock, const std::string& patched, const std::string& layoutKey)
{
    if (stock.size() != patched.size())
        return "the size changed";
    // Each key's wanted (code point, Qt key code) at the plain and Shift level.
    std::map<uint16_t, std::pair<std::pair<uint16_t, uint32_t>, std::pair<uint16_t, uint32_t>>> wanted;
    const auto layout = layouts::getLayoutMappings(layoutKey);
    for (const auto& m : layout.letters)
        wanted[m.keycode] = {{m.lower, m.qtKey}, {m.upper, m.qtKey}};
    for (const auto& m : layout.punct)
        wanted[m.keycode] = {{m.plain, m.plainQt}, {m.shift, m.shiftQt}};
    // try_emplace leaves a key alone if the layout has set it; otherwise these become [ with { and
    // ] with }.
    wanted.try_emplace(26, std::pair{uint16_t{'['}, uint32_t{'['}}, std::pair{uint16_t{'{'}, uint32_t{'{'}});
    wanted.try_emplace(27, std::pair{uint16_t{']'}, uint32_t{']'}}, std::pair{uint16_t{'}'}, uint32_t{'}'}});

    // Which entry is which level: the lowest modifier byte first, ties in table order.
    std::map<std::size_t, int> levelOf;
    for (const auto& [keycode, values] : wanted) {
        std::vector<std::size_t> group;
        for (std::size_t i = 0; i < COUNT; ++i)
            if (entryAt(stock, i).keycode == keycode)
                group.push_back(i);
        std::stable_sort(group.begin(), group.end(), [&](std::size_t a, std::size_t b) {
            return entryAt(stock, a).modifiers < entryAt(stock, b).modifiers;
        });
        // A key with one entry gets only its plain level, a keycode the table lacks gets none, and
        // higher levels must stay as they were.
        for (std::size_t level = 0; level < std::min<std::size_t>(2, group.size()); ++level)
            levelOf[group[level]] = static_cast<int>(level);
    }

    std::string expected = stock;
    for (const auto& [index, level] : levelOf) {
        const TableEntry before = entryAt(stock, index);
        const auto& values = wanted.at(before.keycode);
        const auto [codePoint, qtCode] = level == 0 ? values.first : values.second;
        TableEntry after = before;
        // The character is written in any case, the Qt code and special only when a dead key comes
        // or goes. In the fixed table keycode 26 may go from a dead circumflex to [, so its Qt
        // code becomes 0x5B and special 0; q turned into a changes its character alone.
        after.unicode = codePoint;
        if (layouts::isDeadKey(qtCode)) {
            after.qtcode = qtCode;
            after.special = 1;
        } else if (layouts::isDeadKey(before.qtcode)) {
            after.qtcode = qtCode;
            after.special = 0;
        }
        const std::size_t at = OFFSET + 16 * index;
        // Modifiers, flags and the reserved field stay as in the stock image, so a patch that
        // touches them is reported.
        put(expected, at + 2, after.unicode, 2);
        put(expected, at + 4, after.qtcode, 4);
        put(expected, at + 10, after.special, 2);
    }
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (expected[i] != patched[i]) {
            // The range is checked first, since i - OFFSET would wrap for a byte before the table.
            // Inside it, byte OFFSET + 35 is reported as entry 2, byte 3.
            if (i < OFFSET || i >= OFFSET + 16 * COUNT)
                return "byte " + std::to_string(i) + " outside the table changed";
            return "entry " + std::to_string((i - OFFSET) / 16) + " (keycode " +
                   std::to_string(entryAt(stock, (i - OFFSET) / 16).keycode) + "), byte " +
                   std::to_string((i - OFFSET) % 16) + " is not what " + layoutKey + " writes";
        }
    return {};
}

} // namespace keyferry::test
