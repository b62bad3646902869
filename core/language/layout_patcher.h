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
// The stock library an earlier version of KeyFerry kept, and its record
// (language/backup_record.h): taken into the keymap record and removed.
inline constexpr const char* BACKUP_PATH = "/home/root/.keyferry/libepaper.so.orig";
inline constexpr const char* BACKUP_RECORD_PATH = "/home/root/.keyferry/libepaper.so.orig.firmware";
inline constexpr const char* LAYOUT_FILE = "/home/root/.keyferry-layout";
inline constexpr const char* SCRIPT_DIR = "/home/root/.keyferry";

// Patches the stock library of the running build for the layout and installs
// it, restarting the tablet's interface. The stock library is the running
// build's kept stock table in the live library, or the live library itself
// when it is the firmware's own (see keymap_table.h); its table is then kept
// in the keymap record (keymap_record.h) before anything changes, and so is
// the digest of the library installed. A patched library whose stock table
// was never kept is refused, changing nothing. Progress goes to statusCb.
void applyLayout(Transport& ssh, const std::string& layoutKey, const StatusCallback& statusCb = {});

// Puts the stock library of the running build back and forgets the layout and
// what the record holds of this build; other builds' stock tables stay for
// the other root partition. With nothing kept, there is nothing to do. A
// patched library whose stock table was never kept is refused, changing
// nothing.
void restoreOriginal(Transport& ssh);

// What a switch or a restore cut short between putting the library in place
// and restarting the interface leaves to do: the interface, still running
// the replaced library, restarts on the one on disk, and / is made
// read-only, under a guard. Does nothing when the tablet is whole already.
void finishLibraryChange(Transport& ssh);

// The library bytes with the table patched for the layout; same length.
std::string patchBinary(const std::string& data, const std::string& layoutKey);

// Writes library bytes over the live library: uploaded and checked first, then
// put in place with the interface stopped, under a guard on the tablet.
void deployBinary(Transport& ssh, const std::string& binaryData, const StatusCallback& status);

// Whether the bytes at the table's place look like a keyboard table: plausible
// keycodes and flags, and the US letters' Qt key codes (which patching never
// changes). An empty result means yes; otherwise what is wrong.
std::string keymapTableProblem(const std::string& data);

// Whether the bytes look like a whole library of the supported build: an ELF
// file whose header tables lie inside it, with the keymap table in its place.
// An empty result means yes; otherwise what is wrong.
std::string libraryProblem(const std::string& data);

} // namespace keyferry
