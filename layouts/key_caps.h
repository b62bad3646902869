#pragma once

// What each character key of an ISO keyboard types under a layout: its plain
// and Shift characters, which of them are dead keys, and whether the key
// differs from US English. Read from the layout's keymap (qmap.h), the rows
// the keymap generator writes and the patcher puts into the tablet's library,
// so a picture drawn from it shows what the tablet will type.

#include "layouts.h"

#include <cstdint>
#include <string>
#include <vector>

namespace keyferry::layouts {

// The extra key of ISO keyboards, between the left Shift and Z.
inline constexpr uint16_t KEY_102ND = 86;

struct KeyCap {
    uint16_t keycode;
    uint16_t plain; // code point at the plain level
    uint16_t shift; // code point at the Shift level
    bool plainDead;
    bool shiftDead;
    // A character or a dead mark that the US English key does not have.
    bool differsFromUs;
    // A keycap prints one character: Shift repeats the plain one, or gives
    // its capital (q and Q; not ı and I, whose capital and small letter are
    // on other keys).
    bool singleLegend;

    bool operator==(const KeyCap&) const = default;
};

using KeyCapRows = std::vector<std::vector<KeyCap>>;

// The character keys of an ISO keyboard by their keycodes, row by row from
// the number row down, each left to right; the bottom row begins with the
// 102nd key.
const std::vector<std::vector<uint16_t>>& isoCharacterRows();

// A layout's key caps, row by row as isoCharacterRows(). A key the layout's
// keymap gives no character is left out: the 102nd key, unless the layout
// has a row for it.
KeyCapRows keyCaps(const Layout& layout);
// The same for a layout key; std::invalid_argument for an unknown key.
KeyCapRows keyCaps(const std::string& layoutKey);

// How a picture writes a character, in UTF-8: a combining accent (the
// character a dead key carries) in its spacing form, a character that prints
// nothing as an empty text, anything else as itself.
std::string capText(uint16_t codePoint);

} // namespace keyferry::layouts
