#pragma once

// What KeyFerry keeps on the tablet about the display libraries it wrote:
// the firmware's own keymap table of every build it patched, and the digest
// of every library it installed. The desktop program and the on-device app
// write and read it alike, one text file of lines:
//
//   keyferry-keymaps 1
//   stock <build> <stock library> <table>
//   installed <library> <layout key> <stock library>
//
// <build> is the SHA-256 of a library's bytes outside its keymap table (which
// patching never changes), <stock library> and <library> are SHA-256 digests
// of whole libraries, <table> is the build's stock table in hexadecimal; each
// digest is 64 lower-case hex digits and every line ends with a line feed.
//
// A saved table serves only a library of its own build, and only when putting
// it into that library gives back exactly the recorded stock library. The
// installed digests tell a library KeyFerry wrote from one a firmware update
// brought, whatever its table holds. The file lives beside the layout file,
// outside KeyFerry's folder, so that it outlives the reconnect service: the
// other root partition may still run a library patched on another build.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keyferry {

inline constexpr const char* KEYMAP_RECORD_PATH = "/home/root/.keyferry-keymaps";

struct StockTable {
    std::string build;       // buildDigest() of the build's libraries
    std::string stockDigest; // SHA-256 of the build's stock library
    std::string table;       // KEYMAP_TABLE_SIZE bytes

    bool operator==(const StockTable&) const = default;
};

struct InstalledLibrary {
    std::string digest; // SHA-256 of the library KeyFerry installed
    std::string layoutKey;
    std::string stockDigest; // SHA-256 of the stock library it was patched from

    bool operator==(const InstalledLibrary&) const = default;
};

struct KeymapRecord {
    std::vector<StockTable> stock;
    std::vector<InstalledLibrary> installed; // oldest first

    bool empty() const { return stock.empty() && installed.empty(); }
    bool operator==(const KeymapRecord&) const = default;

    // The stock library of `library`'s build, when a table of that build is
    // kept and gives back exactly its recorded stock library.
    std::optional<std::string> stockLibraryFor(std::string_view library) const;
    // The install of a library with this digest, when KeyFerry made one.
    const InstalledLibrary* installedAs(std::string_view digest) const;

    // Keeps the build's stock table, replacing an earlier one of the build.
    void keepStock(StockTable table);
    // Records an install; only the newest few of one stock library are kept,
    // since only the newest can still be on a partition.
    void recordInstalled(InstalledLibrary library);
    // Forgets a build: its stock table and what was installed from it.
    void forgetBuild(std::string_view build);
};

std::string formatKeymapRecord(const KeymapRecord& record);

// Every line as formatKeymapRecord writes it; lines that are not (a damaged
// or hand-edited file, or a newer version's) are left out.
KeymapRecord parseKeymapRecord(std::string_view text);

} // namespace keyferry
