/*
 * Turns a layout's keymap entries into rows of key caps, and single code points into the UTF-8
 * text drawn on them. capsOf groups the entries by keycode and lays them out in the order of
 * isoCharacterRows(), leaving differsFromUs false. keyCaps then fills that flag by comparing each
 * cap with US caps that are built once and kept. capText works apart from this, on one code point
 * at a time.
 */
#include "key_caps.h"

#include "qmap.h"

#include <QChar>

#include <algorithm>
#include <map>

namespace keyferry::layouts {

namespace {

struct Levels {
    const KeymapEntry* plain = nullptr;
    const KeymapEntry* shift = nullptr;
};

// Caps without the comparison with US English.
KeyCapRows capsOf(const Layout& layout)
{
    // The Levels below point into this vector, so it must stay alive and unchanged until the rows
    // are built; each KeyCap copies the values out.
    const std::vector<KeymapEntry> entries = keymapEntries(layout);
    std::map<uint16_t, Levels> keys;
    for (const auto& e : entries) {
        if (e.modifiers == MOD_PLAIN)
            keys[e.keycode].plain = &e;
        else if (e.modifiers == MOD_SHIFT)
            keys[e.keycode].shift = &e;
    }

    KeyCapRows rows;
    for (const auto& keycodes : isoCharacterRows()) {
        auto& row = rows.emplace_back();
        for (const uint16_t keycode : keycodes) {
            // A key without a plain entry gets no cap even if it has a Shift entry, so a row can
            // be shorter than its keycode list. Look caps up by keycode, not by position.
            const auto it = keys.find(keycode);
            if (it == keys.end() || it->second.plain == nullptr)
                continue;
            const KeymapEntry& plain = *it->second.plain;
            const KeymapEntry* shift = it->second.shift;
            KeyCap cap{keycode,
                       plain.unicode,
                       shift ? shift->unicode : NO_CHARACTER,
                       isDeadKey(plain.qtcode),
                       shift != nullptr && isDeadKey(shift->qtcode),
                       false,
                       false};
            // The case mapping must hold both ways: final sigma 0x03C2 has the capital 0x03A3,
            // whose small letter is 0x03C3, so that key keeps two legends.
            const char32_t small = cap.plain, capital = cap.shift;
            cap.singleLegend =
                !cap.plainDead && !cap.shiftDead &&
                (small == capital || (QChar::toUpper(small) == capital && QChar::toLower(capital) == small));
            row.push_back(cap);
        }
    }
    return rows;
}

const KeyCap* find(const KeyCapRows& rows, uint16_t keycode)
{
    for (const auto& row : rows)
        for (const auto& cap : row)
            if (cap.keycode == keycode)
                return &cap;
    return nullptr;
}

void appendUtf8(std::string& out, char32_t c)
{
    // Three bytes are the longest form here, enough up to 0xFFFF: 0xE9 becomes C3 A9, and 0x25CC
    // becomes E2 97 8C.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

const std::vector<std::vector<uint16_t>>& isoCharacterRows()
{
    static const std::vector<std::vector<uint16_t>> rows = {
        {41, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
        {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27},
        {30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 43},
        {KEY_102ND, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53},
    };
    return rows;
}

KeyCapRows keyCaps(const Layout& layout)
{
    // Built with capsOf because calling keyCaps here would enter this same initialisation again.
    static const KeyCapRows us = capsOf(usLayout());
    KeyCapRows rows = capsOf(layout);
    for (auto& row : rows) {
        for (auto& cap : row) {
            const KeyCap* other = find(us, cap.keycode);
            cap.differsFromUs = other == nullptr || cap.plain != other->plain || cap.shift != other->shift ||
                                cap.plainDead != other->plainDead || cap.shiftDead != other->shiftDead;
        }
    }
    return rows;
}

KeyCapRows keyCaps(const std::string& layoutKey)
{
    return keyCaps(getLayoutMappings(layoutKey));
}

std::string capText(uint16_t codePoint)
{
    // The accents dead keys carry, as a keyboard prints them.
    static const std::map<uint16_t, char32_t> spacing = {
        {0x0300, U'`'},      {0x0301, U'\u00B4'}, {0x0302, U'^'},      {0x0303, U'~'},
        {0x0304, U'\u00AF'}, {0x0306, U'\u02D8'}, {0x0307, U'\u02D9'}, {0x0308, U'\u00A8'},
        {0x030A, U'\u02DA'}, {0x030B, U'\u02DD'}, {0x030C, U'\u02C7'}, {0x0327, U'\u00B8'},
        {0x0328, U'\u02DB'},
    };
    std::string text;
    if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0) ||
        (codePoint >= 0xD800 && codePoint < 0xE000) || codePoint == NO_CHARACTER)
        return text;
    // The table goes first, since its accents also lie in the combining range tested next: 0x0302
    // becomes ^, not a mark on a dotted circle.
    if (const auto it = spacing.find(codePoint); it != spacing.end()) {
        appendUtf8(text, it->second);
    } else if (codePoint >= 0x0300 && codePoint < 0x0370) {
        appendUtf8(text, U'\u25CC'); // another combining mark: on a dotted circle
        appendUtf8(text, codePoint);
    } else {
        appendUtf8(text, codePoint);
    }
    return text;
}

} // namespace keyferry::layouts
