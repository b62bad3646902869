#pragma once

// A stand-in for the tablet's display library: a file of realistic size whose
// keymap table (211 little-endian 16-byte entries at byte 151728) has what is
// known of the firmware's own: a US table with dead accents on keycodes 26 and
// 27, a key's plain and Shift levels as its two lowest modifier bytes, the US
// letters' Qt key codes and Qt's flags (plus the plugin's own, 0x10).
//
// Nobody here has seen a Move's table, so everything else is drawn from a
// seed: the modifier values, the order of a key's entries and of the keys,
// the characters of every level (those a patch writes too), the code point of
// "no character", the reserved bytes, which dead accents the two keys carry,
// and the table of every other build. Seed 0 is the fixed table of earlier
// rounds. Tests on the simulated Move take the seed from KEYFERRY_TABLE_SEED.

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
    uint32_t reserved = 0xA5A5A5A5;

    bool operator==(const TableEntry&) const = default;
};

inline constexpr std::size_t FAKE_LIBRARY_SIZE = 2'621'440;

// KEYFERRY_TABLE_SEED, or 1 without it.
unsigned tableSeed();
// The seeds the roads of a language switch are run over, 0 among them.
std::vector<unsigned> roadSeeds();

// The 211 entries of a firmware's table.
std::vector<TableEntry> stockTable(unsigned seed = tableSeed());

// A library holding the table at the usual place; `build` varies every other
// byte, as another firmware's build would.
std::string fakeLibepaper(const std::vector<TableEntry>& table = stockTable(), unsigned build = 1);

// The firmware's library of a build: build 1 holds stockTable(seed), every
// other build a table drawn for it.
std::string stockLibrary(unsigned build = 1, unsigned seed = tableSeed());
std::vector<TableEntry> stockTableOfBuild(unsigned build, unsigned seed = tableSeed());

// A library of another build: the table lies elsewhere.
std::string otherBuildLibepaper();

// A table with the given entries first and neutral keys after them, 211 in all.
std::vector<TableEntry> tableWith(const std::vector<TableEntry>& first);

TableEntry entryAt(const std::string& library, std::size_t index);

// Where `patched` differs from what patching `stock` for the layout must give,
// by the rules alone: every byte as it was, but for the two lowest-modifier
// entries (ties in table order) of each key the layout sets, or that gets the
// US brackets (26, 27): their character, and their Qt key code and dead-key
// mark where a dead key comes or goes. Empty when nothing differs.
std::string patchDeviation(const std::string& stock, const std::string& patched,
                           const std::string& layoutKey);

} // namespace keyferry::test
