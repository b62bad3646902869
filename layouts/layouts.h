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

constexpr bool isDeadKey(uint32_t qtCode)
{
    return qtCode >= DEAD_KEY_QT_MIN && qtCode <= DEAD_KEY_QT_MAX;
}

// The code point stored with a dead key.
uint16_t deadKeyUnicode(uint32_t deadKey);

// One letter key: the same Qt key code at both levels.
struct LetterMapping {
    uint16_t keycode;
    uint16_t lower;
    uint16_t upper;
    uint32_t qtKey;

    bool operator==(const LetterMapping&) const = default;
};

// One non-letter key.
struct PunctMapping {
    uint16_t keycode;
    uint16_t plain;
    uint32_t plainQt;
    uint16_t shift;
    uint32_t shiftQt;

    bool operator==(const PunctMapping&) const = default;
};

struct Layout {
    std::vector<LetterMapping> letters;
    std::vector<PunctMapping> punct;

    bool operator==(const Layout&) const = default;
};

using LayoutProducer = Layout (*)();

// One keyboard language: its key (as the tablet's layout file and the
// settings name it), its name in English (the window translates it), and
// its mappings.
struct LayoutEntry {
    std::string key;
    std::string displayName;
    LayoutProducer produce;
};

// The 25 languages, in menu order: the one catalogue every part of the
// program, and the on-device app's generated copy, takes them from.
const std::vector<LayoutEntry>& layouts();
// The entry of a key; nullptr for a key that names no layout.
const LayoutEntry* findLayout(const std::string& key);

// The layout of a key, built afresh. std::invalid_argument for an unknown key.
Layout getLayoutMappings(const std::string& layoutName);

// The three base letter sets, in keycode order.
std::vector<LetterMapping> usLetters();
std::vector<LetterMapping> qwertzLetters();
std::vector<LetterMapping> azertyLetters();

Layout usLayout();
Layout ukLayout();
Layout germanLayout();
Layout frenchLayout();
Layout canadianFrenchLayout();
Layout spanishLayout();
Layout italianLayout();
Layout portugueseLayout();
Layout brazilianLayout();
Layout dutchLayout();
Layout swedishLayout();
Layout norwegianLayout();
Layout danishLayout();
Layout finnishLayout();
Layout icelandicLayout();
Layout swissGermanLayout();
Layout swissFrenchLayout();
Layout belgianLayout();
Layout russianLayout();
Layout ukrainianLayout();
Layout czechLayout();
Layout hungarianLayout();
Layout turkishLayout();
Layout greekLayout();
Layout hebrewLayout();

} // namespace keyferry::layouts
