#pragma once

// A stand-in for the tablet's display library: a file of realistic size whose
// keymap table (211 little-endian 16-byte entries at byte 151728) looks like a
// stock US table: dead accents on keycodes 26 and 27, several modifier levels
// for most keys, and a few keys with a single entry.

#include <cstdint>
#include <string>
#include <vector>

namespace keyferry::test {

struct TableEntry {
    uint16_t keycode;
    uint16_t unicode;
    uint32_t qtcode;
    uint8_t modifiers;
    uint8_t flags;
    uint16_t special;

    bool operator==(const TableEntry&) const = default;
};

inline constexpr std::size_t FAKE_LIBRARY_SIZE = 2'621'440;

// The 211 entries of the stock table.
std::vector<TableEntry> stockTable();

// A library holding the table at the usual place; `build` varies every other
// byte, as another firmware's build would.
std::string fakeLibepaper(const std::vector<TableEntry>& table = stockTable(), unsigned build = 1);

// A library of another build: the table lies elsewhere.
std::string otherBuildLibepaper();

// A table with the given entries first and neutral keys after them, 211 in all.
std::vector<TableEntry> tableWith(const std::vector<TableEntry>& first);

TableEntry entryAt(const std::string& library, std::size_t index);

} // namespace keyferry::test
