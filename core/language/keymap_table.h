#pragma once

// The display library's built-in keymap table: where it lies, how a layout is
// patched into it, and what a given table is.
//
// Nothing here knows the bytes of the firmware's own table; every firmware
// may have others. A table is told by the fields a layout's patch writes: when
// each of them holds that layout's value, the table carries the layout (two
// layouts that write the same fields, Swedish and Finnish, are one answer).
// Any other table is taken as the firmware's own.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keyferry {

// Where the table lies in the library.
inline constexpr std::size_t US_KEYMAP_OFFSET = 151728;
inline constexpr std::size_t ENTRY_SIZE = 16;
inline constexpr std::size_t ENTRY_COUNT = 211;
inline constexpr std::size_t KEYMAP_TABLE_SIZE = ENTRY_SIZE * ENTRY_COUNT;
inline constexpr std::size_t KEYMAP_TABLE_END = US_KEYMAP_OFFSET + KEYMAP_TABLE_SIZE;

// Patches the table (KEYMAP_TABLE_SIZE bytes at `offset` in `data`) for the
// layout in place; std::invalid_argument for an unknown layout. Returns the
// number of entries written; keys of the layout that the table lacks are
// added to `missingKeycodes` when given.
int patchKeymapTable(std::string& data, std::size_t offset, const std::string& layoutKey,
                     std::vector<uint16_t>* missingKeycodes = nullptr);

// What a table is.
struct KeymapIdentity {
    // Stock: the firmware's own, as far as its bytes tell. Layout: patched
    // for every layout in layoutKeys, in menu order.
    enum class Kind { Stock, Layout };
    Kind kind = Kind::Stock;
    std::vector<std::string> layoutKeys;

    bool isStock() const { return kind == Kind::Stock; }
    bool carries(std::string_view layoutKey) const;
    // "stock", or a layout key: `preferred` when the table carries it, else
    // the first in menu order.
    std::string name(std::string_view preferred = {}) const;
};

// A table's own KEYMAP_TABLE_SIZE bytes: it carries a layout when patching it
// for that layout writes at least one entry and changes no byte.
KeymapIdentity identifyKeymapTable(std::string_view table);
// The table at its place in a library at least KEYMAP_TABLE_END bytes long.
KeymapIdentity identifyLibraryTable(std::string_view library);

// The table's bytes in a library at least KEYMAP_TABLE_END bytes long.
std::string_view keymapTableOf(std::string_view library);
// The library with `table` in its table's place.
std::string withKeymapTable(std::string_view library, std::string_view table);
// The SHA-256 of the library's bytes outside its table: which build of the
// library it is. Patching never changes it.
std::string buildDigest(std::string_view library);

// A command for the tablet that prints the table of the library at
// `libraryPath` as hexadecimal bytes (od's format).
std::string tableDumpCommand(const std::string& libraryPath);
// The table in such a dump; empty unless the dump holds exactly one table.
std::optional<std::string> tableFromDump(std::string_view dump);

// The digest at the start of sha256sum's output: 64 hex digits, lower-cased.
// Empty when the output starts with anything else.
std::string sha256FromOutput(std::string_view out);

} // namespace keyferry
