#pragma once

// Switches the tablet's keyboard language by rewriting the built-in US keymap
// table of its display plugin, libepaper.so, from a stock copy kept on the
// tablet; and puts the stock library back.

#include "language/keymap_table.h"
#include "safety/status_callback.h"

#include <string>

namespace keyferry {

class Transport;

inline constexpr const char* LIBEPAPER_PATH = "/usr/lib/plugins/platforms/libepaper.so";
inline constexpr const char* BACKUP_PATH = "/home/root/.keyferry/libepaper.so.orig";
// Which firmware the backup belongs to, and its SHA-256 (language/backup_record.h).
inline constexpr const char* BACKUP_RECORD_PATH = "/home/root/.keyferry/libepaper.so.orig.firmware";
inline constexpr const char* LAYOUT_FILE = "/home/root/.keyferry-layout";
inline constexpr const char* SCRIPT_DIR = "/home/root/.keyferry";

// Patches the stock library of the running build for the layout and installs
// it, restarting the tablet's interface. The stock library comes from the
// live one when its table is known (stock, or a layout's patch of it), else
// from the saved copy when that is proven stock and of this build; nothing
// else is ever taken for it. The saved copy is made that stock library, with
// its record. Progress goes to status_cb.
void applyLayout(Transport& ssh, const std::string& layoutKey, const StatusCallback& statusCb = {});

// Puts the stock library of the running build back (found as applyLayout
// finds it) and forgets the layout and the saved copy; nothing to do without
// a saved copy. A live library whose table is unknown, with no stock copy of
// its build, is left as it is.
void restoreOriginal(Transport& ssh);

// The library bytes with the table patched for the layout; same length.
std::string patchBinary(const std::string& data, const std::string& layoutKey);

// Writes library bytes over the live library: uploaded and checked first, then
// put in place with the interface stopped, under a guard on the tablet.
void deployBinary(Transport& ssh, const std::string& binaryData, const StatusCallback& status);

// Whether the bytes at the table's place look like a keyboard table: plausible
// keycodes and flags, Escape, and the US letters' Qt key codes (which patching
// never changes). An empty result means yes; otherwise what is wrong.
std::string keymapTableProblem(const std::string& data);

// Whether the bytes look like a whole library of the supported build: an ELF
// file whose header tables lie inside it, with the keymap table in its place.
// An empty result means yes; otherwise what is wrong.
std::string libraryProblem(const std::string& data);

} // namespace keyferry
