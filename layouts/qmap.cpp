/*
 * Builds the bytes of a Qt evdev keymap from a layout. The data starts as a full US table, the
 * layout's letter and punctuation rows are appended to it, and a merge keeps the last entry for
 * each key and modifier pair. Serialization runs last, because the header carries the number of
 * entries left after that merge. Nothing is shared between calls: each function returns a fresh
 * vector or string.
 */
#include "qmap.h"

#include <algorithm>
#include <map>

namespace keyferry::layouts {

namespace {

// Makes an entry for the key pressed alone. For a modifier key, special carries the MOD_ bit that
// the key switches on.
KeymapEntry key(uint16_t keycode, uint16_t unicode, uint32_t qtcode, uint8_t flags = FLAG_NONE,
                uint16_t special = 0)
{
    return {keycode, unicode, qtcode, MOD_PLAIN, flags, special};
}

// The character doubles as the Qt code, which works because Qt numbers printable ASCII punctuation
// and digits by their character: '-' is 0x2D in both fields.
void addCharKey(std::vector<KeymapEntry>& out, uint16_t keycode, uint16_t plain, uint16_t shift)
{
    out.push_back({keycode, plain, plain, MOD_PLAIN, FLAG_NONE, 0});
    out.push_back({keycode, shift, shift, MOD_SHIFT, FLAG_NONE, 0});
}

// Shifting instead of copying memory makes the output independent of the host's byte order: 0x0102
// always becomes 01 02.
void putU16(std::string& out, uint16_t v)
{
    out.push_back(static_cast<char>(v >> 8));
    out.push_back(static_cast<char>(v & 0xFF));
}

void putU32(std::string& out, uint32_t v)
{
    putU16(out, static_cast<uint16_t>(v >> 16));
    putU16(out, static_cast<uint16_t>(v & 0xFFFF));
}

// The capital a US keyboard has on a letter keycode, or 0 for another key.
uint16_t usCapital(uint16_t keycode)
{
    for (const auto& row : usLetters())
        if (row.keycode == keycode)
            return row.upper;
    return 0;
}

} // namespace

std::vector<KeymapEntry> baseEntries()
{
    std::vector<KeymapEntry> out;
    out.push_back(key(1, NO_CHARACTER, Key_Escape));
    // The position in this string is the digit key's offset from keycode 2, so the order must
    // follow the number row, with the 0 key's ')' last.
    const char16_t digitsShifted[] = u"!@#$%^&*()";
    // Keycodes 2 to 11 carry 1 to 9 and then 0: i = 0 gives keycode 2 with '1', and i = 9 gives
    // keycode 11 with '0'.
    for (uint16_t i = 0; i < 10; ++i)
        addCharKey(out, static_cast<uint16_t>(2 + i), static_cast<uint16_t>(i == 9 ? '0' : '1' + i),
                   digitsShifted[i]);
    addCharKey(out, 12, '-', '_');
    addCharKey(out, 13, '=', '+');
    out.push_back(key(14, 0x08, Key_Backspace));
    out.push_back(key(15, 0x09, Key_Tab));
    out.push_back(key(28, 0x0D, Key_Return));
    addCharKey(out, 26, '[', '{');
    addCharKey(out, 27, ']', '}');
    addCharKey(out, 43, '\\', '|');
    addCharKey(out, 39, ';', ':');
    addCharKey(out, 40, '\'', '"');
    addCharKey(out, 41, '`', '~');
    addCharKey(out, 51, ',', '<');
    addCharKey(out, 52, '.', '>');
    addCharKey(out, 53, '/', '?');
    out.push_back(key(57, 0x20, Key_Space));
    out.push_back(key(42, NO_CHARACTER, Key_Shift, FLAG_MODIFIER, MOD_SHIFT));
    out.push_back(key(54, NO_CHARACTER, Key_Shift, FLAG_MODIFIER, MOD_SHIFT));
    out.push_back(key(29, NO_CHARACTER, Key_Control, FLAG_MODIFIER, MOD_CONTROL));
    out.push_back(key(97, NO_CHARACTER, Key_Control, FLAG_MODIFIER, MOD_CONTROL));
    out.push_back(key(56, NO_CHARACTER, Key_Alt, FLAG_MODIFIER, MOD_ALT));
    out.push_back(key(100, NO_CHARACTER, Key_Alt, FLAG_MODIFIER, MOD_ALTGR)); // right Alt is AltGr
    out.push_back(key(58, NO_CHARACTER, Key_CapsLock, FLAG_MODIFIER, 0));
    out.push_back(key(103, NO_CHARACTER, Key_Up));
    out.push_back(key(105, NO_CHARACTER, Key_Left));
    out.push_back(key(106, NO_CHARACTER, Key_Right));
    out.push_back(key(108, NO_CHARACTER, Key_Down));
    out.push_back(key(102, NO_CHARACTER, Key_Home));
    out.push_back(key(107, NO_CHARACTER, Key_End));
    out.push_back(key(104, NO_CHARACTER, Key_PageUp));
    out.push_back(key(109, NO_CHARACTER, Key_PageDown));
    out.push_back(key(110, NO_CHARACTER, Key_Insert));
    out.push_back(key(111, NO_CHARACTER, Key_Delete));
    // F1 to F10 are consecutive keycodes, 59 to 68. F11 and F12 lie apart at 87 and 88, so they
    // are added separately.
    for (uint16_t i = 0; i < 10; ++i)
        out.push_back(key(static_cast<uint16_t>(59 + i), NO_CHARACTER, Key_F1 + i));
    out.push_back(key(87, NO_CHARACTER, Key_F1 + 10));
    out.push_back(key(88, NO_CHARACTER, Key_F1 + 11));
    out.push_back(key(96, 0x0D, Key_Enter));
    return out;
}

// Gives each row a plain and a shifted entry, plus a Ctrl entry if the keycode is a letter on a US
// keyboard. The control character is the US capital less 64, so 'A' (65) becomes 1 and 'Z' (90)
// becomes 26, whatever the row itself types.
std::vector<KeymapEntry> letterEntries(const std::vector<LetterMapping>& letterMap)
{
    std::vector<KeymapEntry> out;
    for (const auto& m : letterMap) {
        // Qt applies Caps Lock to entries with this flag. The unshifted character decides for both
        // entries, so a row that types ';' unshifted gets no flag even if its shifted character is
        // a letter.
        const uint8_t letter =
            (m.lower > 127 || (m.lower >= 'a' && m.lower <= 'z')) ? FLAG_LETTER : FLAG_NONE;
        out.push_back({m.keycode, m.lower, m.qtKey, MOD_PLAIN, letter, 0});
        out.push_back({m.keycode, m.upper, m.qtKey, MOD_SHIFT, letter, 0});
        // Ctrl shortcuts stay where a US keyboard has them, in every layout.
        if (const uint16_t capital = usCapital(m.keycode))
            out.push_back(
                {m.keycode, static_cast<uint16_t>(capital - 64), capital, MOD_CONTROL, FLAG_NONE, 0});
    }
    return out;
}

std::vector<KeymapEntry> punctuationEntries(const std::vector<PunctMapping>& punctMap)
{
    std::vector<KeymapEntry> out;
    for (const auto& m : punctMap) {
        // The two levels are judged separately: a key may be dead with Shift and ordinary without
        // it. A dead level gets FLAG_DEAD and special 1 together.
        const bool plainDead = isDeadKey(m.plainQt);
        const bool shiftDead = isDeadKey(m.shiftQt);
        out.push_back({m.keycode, m.plain, m.plainQt, MOD_PLAIN, plainDead ? FLAG_DEAD : FLAG_NONE,
                       static_cast<uint16_t>(plainDead ? 1 : 0)});
        out.push_back({m.keycode, m.shift, m.shiftQt, MOD_SHIFT, shiftDead ? FLAG_DEAD : FLAG_NONE,
                       static_cast<uint16_t>(shiftDead ? 1 : 0)});
    }
    return out;
}

std::vector<KeymapEntry> keymapEntries(const Layout& layout)
{
    std::vector<KeymapEntry> all = baseEntries();
    // Order is precedence here: letters override the base, and punctuation overrides both. Pairs
    // the layout does not mention keep their base entry.
    for (const auto& part : {letterEntries(layout.letters), punctuationEntries(layout.punct)})
        all.insert(all.end(), part.begin(), part.end());

    // The last entry for a (keycode, modifiers) pair wins; the map keeps them sorted.
    std::map<std::pair<uint16_t, uint8_t>, KeymapEntry> kept;
    for (const auto& e : all)
        kept.insert_or_assign({e.keycode, e.modifiers}, e);
    std::vector<KeymapEntry> entries;
    entries.reserve(kept.size());
    for (const auto& [where, e] : kept)
        entries.push_back(e);
    return entries;
}

std::string generateQmap(const std::string& layoutName)
{
    const std::vector<KeymapEntry> entries = keymapEntries(getLayoutMappings(layoutName));
    std::string file;
    putU32(file, MAGIC);
    putU32(file, VERSION);
    // A reader needs this count to match what follows: 100 entries make a file of 16 + 100 * 12 =
    // 1216 bytes.
    putU32(file, static_cast<uint32_t>(entries.size()));
    putU32(file, 0); // no compose entries
    // The field order and widths are the file format: 2 + 2 + 4 + 1 + 1 + 2 = 12 bytes, written
    // one by one so that struct padding and byte order play no part.
    for (const auto& e : entries) {
        putU16(file, e.keycode);
        putU16(file, e.unicode);
        putU32(file, e.qtcode);
        file.push_back(static_cast<char>(e.modifiers));
        file.push_back(static_cast<char>(e.flags));
        putU16(file, e.special);
    }
    return file;
}

} // namespace keyferry::layouts
