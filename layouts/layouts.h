#pragma once

// The 25 keyboard languages: for every letter key and every punctuation key
// that differs from a US keyboard, the character at the plain and the Shift
// level and the Qt key code that goes with it. Keys are Linux evdev key codes.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace keyferry::layouts {

// Qt key codes of keys without a character.
inline constexpr uint32_t Key_Escape = 0x01000000;
inline constexpr uint32_t Key_Tab = 0x01000001;
inline constexpr uint32_t Key_Backspace = 0x01000003;
inline constexpr uint32_t Key_Return = 0x01000004;
inline constexpr uint32_t Key_Enter = 0x01000005;
inline constexpr uint32_t Key_Insert = 0x01000006;
inline constexpr uint32_t Key_Delete = 0x01000007;
inline constexpr uint32_t Key_Home = 0x01000010;
inline constexpr uint32_t Key_End = 0x01000011;
inline constexpr uint32_t Key_Left = 0x01000012;
inline constexpr uint32_t Key_Up = 0x01000013;
inline constexpr uint32_t Key_Right = 0x01000014;
inline constexpr uint32_t Key_Down = 0x01000015;
inline constexpr uint32_t Key_PageUp = 0x01000016;
inline constexpr uint32_t Key_PageDown = 0x01000017;
inline constexpr uint32_t Key_Shift = 0x01000020;
inline constexpr uint32_t Key_Control = 0x01000021;
inline constexpr uint32_t Key_Alt = 0x01000023;
inline constexpr uint32_t Key_CapsLock = 0x01000024;
inline constexpr uint32_t Key_F1 = 0x01000030;
inline constexpr uint32_t Key_Space = 0x20;
inline constexpr uint32_t Key_Dead_Grave = 0x01001250;
inline constexpr uint32_t Key_Dead_Acute = 0x01001251;
inline constexpr uint32_t Key_Dead_Circumflex = 0x01001252;
inline constexpr uint32_t Key_Dead_Tilde = 0x01001253;
inline constexpr uint32_t Key_Dead_Diaeresis = 0x01001257;

// Qt's dead keys, both ends included.
inline constexpr uint32_t DEAD_KEY_QT_MIN = 0x01001250;
inline constexpr uint32_t DEAD_KEY_QT_MAX = 0x01001263;

constexpr bool is_dead_key(uint32_t qt_code)
{
    return qt_code >= DEAD_KEY_QT_MIN && qt_code <= DEAD_KEY_QT_MAX;
}

// The code point stored with a dead key.
uint16_t DEAD_KEY_UNICODE(uint32_t dead_key);

// One letter key: the same Qt key code at both levels.
struct LetterMapping {
    uint16_t keycode;
    uint16_t lower;
    uint16_t upper;
    uint32_t qt_key;

    bool operator==(const LetterMapping&) const = default;
};

// One non-letter key.
struct PunctMapping {
    uint16_t keycode;
    uint16_t plain;
    uint32_t plain_qt;
    uint16_t shift;
    uint32_t shift_qt;

    bool operator==(const PunctMapping&) const = default;
};

struct Layout {
    std::vector<LetterMapping> letters;
    std::vector<PunctMapping> punct;

    bool operator==(const Layout&) const = default;
};

using LayoutProducer = Layout (*)();

// Layout key to producer, in menu order.
const std::vector<std::pair<std::string, LayoutProducer>>& LAYOUTS();

// The layout of a key, built afresh. std::invalid_argument for an unknown key.
Layout get_layout_mappings(const std::string& layout_name);

// The three base letter sets, in keycode order.
std::vector<LetterMapping> _us_letters();
std::vector<LetterMapping> _qwertz_letters();
std::vector<LetterMapping> _azerty_letters();

Layout us_layout();
Layout uk_layout();
Layout german_layout();
Layout french_layout();
Layout canadian_french_layout();
Layout spanish_layout();
Layout italian_layout();
Layout portuguese_layout();
Layout brazilian_layout();
Layout dutch_layout();
Layout swedish_layout();
Layout norwegian_layout();
Layout danish_layout();
Layout finnish_layout();
Layout icelandic_layout();
Layout swiss_german_layout();
Layout swiss_french_layout();
Layout belgian_layout();
Layout russian_layout();
Layout ukrainian_layout();
Layout czech_layout();
Layout hungarian_layout();
Layout turkish_layout();
Layout greek_layout();
Layout hebrew_layout();

} // namespace keyferry::layouts
