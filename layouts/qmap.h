#pragma once

// Keymap files for Qt's evdev keyboard handler (.qmap): a 16-byte header and
// 12-byte entries, every number big-endian.

#include "layouts.h"

#include <cstdint>
#include <string>
#include <vector>

namespace keyferry::layouts {

inline constexpr uint32_t MAGIC = 0x514D4150; // "QMAP"
inline constexpr uint32_t VERSION = 1;

inline constexpr uint8_t MOD_PLAIN = 0;
inline constexpr uint8_t MOD_SHIFT = 1;
inline constexpr uint8_t MOD_ALTGR = 2;
inline constexpr uint8_t MOD_CONTROL = 4;
inline constexpr uint8_t MOD_ALT = 8;

// The values Qt's handler gives these flags.
inline constexpr uint8_t FLAG_NONE = 0;
inline constexpr uint8_t FLAG_DEAD = 1;
inline constexpr uint8_t FLAG_LETTER = 2;
inline constexpr uint8_t FLAG_MODIFIER = 4;

inline constexpr uint16_t NO_CHARACTER = 0xFFFF;

struct KeymapEntry {
    uint16_t keycode;
    uint16_t unicode;
    uint32_t qtcode;
    uint8_t modifiers;
    uint8_t flags;
    uint16_t special;

    bool operator==(const KeymapEntry&) const = default;
};

// The 77 entries no layout changes, and the US defaults of those it may change.
std::vector<KeymapEntry> baseEntries();
std::vector<KeymapEntry> letterEntries(const std::vector<LetterMapping>& letterMap);
std::vector<KeymapEntry> punctuationEntries(const std::vector<PunctMapping>& punctMap);

// A layout's keymap: the base entries with the layout's rows over them, one
// entry per key and modifier combination, sorted by keycode, then modifiers.
std::vector<KeymapEntry> keymapEntries(const Layout& layout);

// The whole file for a layout key; std::invalid_argument for an unknown key.
std::string generateQmap(const std::string& layoutName);

} // namespace keyferry::layouts
