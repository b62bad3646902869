#include "qmap.h"

#include <algorithm>
#include <map>

namespace keyferry::layouts {

namespace {

KeymapEntry key(uint16_t keycode, uint16_t unicode, uint32_t qtcode, uint8_t flags = FLAG_NONE,
                uint16_t special = 0)
{
    return {keycode, unicode, qtcode, MOD_PLAIN, flags, special};
}

void add_char_key(std::vector<KeymapEntry>& out, uint16_t keycode, uint16_t plain, uint16_t shift)
{
    out.push_back({keycode, plain, plain, MOD_PLAIN, FLAG_NONE, 0});
    out.push_back({keycode, shift, shift, MOD_SHIFT, FLAG_NONE, 0});
}

void put_u16(std::string& out, uint16_t v)
{
    out.push_back(static_cast<char>(v >> 8));
    out.push_back(static_cast<char>(v & 0xFF));
}

void put_u32(std::string& out, uint32_t v)
{
    put_u16(out, static_cast<uint16_t>(v >> 16));
    put_u16(out, static_cast<uint16_t>(v & 0xFFFF));
}

// The capital a US keyboard has on a letter keycode, or 0 for another key.
uint16_t us_capital(uint16_t keycode)
{
    for (const auto& row : _us_letters())
        if (row.keycode == keycode)
            return row.upper;
    return 0;
}

} // namespace

std::vector<KeymapEntry> _base_entries()
{
    std::vector<KeymapEntry> out;
    out.push_back(key(1, NO_CHARACTER, Key_Escape));
    const char16_t digits_shifted[] = u"!@#$%^&*()";
    for (uint16_t i = 0; i < 10; ++i)
        add_char_key(out, static_cast<uint16_t>(2 + i), static_cast<uint16_t>(i == 9 ? '0' : '1' + i),
                     digits_shifted[i]);
    add_char_key(out, 12, '-', '_');
    add_char_key(out, 13, '=', '+');
    out.push_back(key(14, 0x08, Key_Backspace));
    out.push_back(key(15, 0x09, Key_Tab));
    out.push_back(key(28, 0x0D, Key_Return));
    add_char_key(out, 26, '[', '{');
    add_char_key(out, 27, ']', '}');
    add_char_key(out, 43, '\\', '|');
    add_char_key(out, 39, ';', ':');
    add_char_key(out, 40, '\'', '"');
    add_char_key(out, 41, '`', '~');
    add_char_key(out, 51, ',', '<');
    add_char_key(out, 52, '.', '>');
    add_char_key(out, 53, '/', '?');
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
    for (uint16_t i = 0; i < 10; ++i)
        out.push_back(key(static_cast<uint16_t>(59 + i), NO_CHARACTER, Key_F1 + i));
    out.push_back(key(87, NO_CHARACTER, Key_F1 + 10));
    out.push_back(key(88, NO_CHARACTER, Key_F1 + 11));
    out.push_back(key(96, 0x0D, Key_Enter));
    return out;
}

std::vector<KeymapEntry> _letter_entries(const std::vector<LetterMapping>& letter_map)
{
    std::vector<KeymapEntry> out;
    for (const auto& m : letter_map) {
        const uint8_t letter =
            (m.lower > 127 || (m.lower >= 'a' && m.lower <= 'z')) ? FLAG_LETTER : FLAG_NONE;
        out.push_back({m.keycode, m.lower, m.qt_key, MOD_PLAIN, letter, 0});
        out.push_back({m.keycode, m.upper, m.qt_key, MOD_SHIFT, letter, 0});
        // Ctrl shortcuts stay where a US keyboard has them, in every layout.
        if (const uint16_t capital = us_capital(m.keycode))
            out.push_back(
                {m.keycode, static_cast<uint16_t>(capital - 64), capital, MOD_CONTROL, FLAG_NONE, 0});
    }
    return out;
}

std::vector<KeymapEntry> _punctuation_entries(const std::vector<PunctMapping>& punct_map)
{
    std::vector<KeymapEntry> out;
    for (const auto& m : punct_map) {
        const bool plain_dead = is_dead_key(m.plain_qt);
        const bool shift_dead = is_dead_key(m.shift_qt);
        out.push_back({m.keycode, m.plain, m.plain_qt, MOD_PLAIN, plain_dead ? FLAG_DEAD : FLAG_NONE,
                       static_cast<uint16_t>(plain_dead ? 1 : 0)});
        out.push_back({m.keycode, m.shift, m.shift_qt, MOD_SHIFT, shift_dead ? FLAG_DEAD : FLAG_NONE,
                       static_cast<uint16_t>(shift_dead ? 1 : 0)});
    }
    return out;
}

std::string generate_qmap(const std::string& layout_name)
{
    const Layout layout = get_layout_mappings(layout_name);
    std::vector<KeymapEntry> all = _base_entries();
    for (const auto& part : {_letter_entries(layout.letters), _punctuation_entries(layout.punct)})
        all.insert(all.end(), part.begin(), part.end());

    // The last entry for a (keycode, modifiers) pair wins; the map keeps them sorted.
    std::map<std::pair<uint16_t, uint8_t>, KeymapEntry> kept;
    for (const auto& e : all)
        kept.insert_or_assign({e.keycode, e.modifiers}, e);

    std::string file;
    put_u32(file, MAGIC);
    put_u32(file, VERSION);
    put_u32(file, static_cast<uint32_t>(kept.size()));
    put_u32(file, 0); // no compose entries
    for (const auto& [where, e] : kept) {
        put_u16(file, e.keycode);
        put_u16(file, e.unicode);
        put_u32(file, e.qtcode);
        file.push_back(static_cast<char>(e.modifiers));
        file.push_back(static_cast<char>(e.flags));
        put_u16(file, e.special);
    }
    return file;
}

} // namespace keyferry::layouts
