#pragma once

// The display library's built-in keymap table: where it lies, how a layout is
// patched into it, and what a given table is. A table is known only by its
// bytes: the stock US table this program carries, or exactly that table
// patched for one of the layouts. Anything else is unknown, and an unknown
// table is never taken for the stock one.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keyferry {

// Where the table lies in the supported builds of the library.
inline constexpr std::size_t US_KEYMAP_OFFSET = 151728;
inline constexpr std::size_t ENTRY_SIZE = 16;
inline constexpr std::size_t ENTRY_COUNT = 211;
inline constexpr std::size_t KEYMAP_TABLE_SIZE = ENTRY_SIZE * ENTRY_COUNT;

// The stock table, KEYMAP_TABLE_SIZE bytes, as the firmware's library holds it.
const std::string& stockKeymapTable();

// Patches the table (KEYMAP_TABLE_SIZE bytes at `offset` in `data`) for the
// layout in place; std::invalid_argument for an unknown layout. Returns the
// number of entries written; keys of the layout that the table lacks are
// added to `missingKeycodes` when given.
int patchKeymapTable(std::string& data, std::size_t offset, const std::string& layoutKey,
                     std::vector<uint16_t>* missingKeycodes = nullptr);

// What a table is.
struct KeymapIdentity {
    enum class Kind { Stock, Layout, Unknown };
    Kind kind = Kind::Unknown;
    // For Kind::Layout, every layout whose patch this table is, in menu order:
    // two layouts that agree on every key they change share one table.
    std::vector<std::string> layoutKeys;

    bool isStock() const { return kind == Kind::Stock; }
    bool isKnown() const { return kind != Kind::Unknown; }
    bool carries(std::string_view layoutKey) const;
    // "stock", "unknown", or a layout key: `preferred` when the table carries
    // it, else the first in menu order.
    std::string name(std::string_view preferred = {}) const;
};

// The table's own bytes; anything of another length is unknown.
KeymapIdentity identifyKeymapTable(std::string_view table);
// The table at its place in a library file; a file too short is unknown.
KeymapIdentity identifyLibraryTable(std::string_view library);
// The SHA-256 of the table's bytes, in lower-case hex.
KeymapIdentity identifyKeymapDigest(std::string_view sha256Hex);

// The stock library of the library's own build: the library with the stock
// table in its table's place. Only when its table is known (stock, or one
// layout's patch of it): patching changes nothing outside the table, so the
// result is exactly what the firmware installed. Empty otherwise.
std::optional<std::string> stockLibraryOf(const std::string& library);

// Whether two libraries are of one build: equal but for the keymap table.
bool sameBuild(std::string_view a, std::string_view b);

// A command for the tablet that prints the SHA-256 of the table in the
// library at `libraryPath`, as sha256sum prints it.
std::string tableDigestCommand(const std::string& libraryPath);

// The digest at the start of sha256sum's output: 64 hex digits, lower-cased.
// Empty when the output starts with anything else.
std::string sha256FromOutput(std::string_view out);

} // namespace keyferry
