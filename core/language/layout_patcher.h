#pragma once

// Switches the tablet's keyboard language by rewriting the built-in US keymap
// table of its display plugin, libepaper.so, from a stock copy kept on the
// tablet; and puts the stock library back.

#include "safety/status_callback.h"

#include <cstddef>
#include <string>

namespace keyferry {

class Transport;

inline constexpr const char* LIBEPAPER_PATH = "/usr/lib/plugins/platforms/libepaper.so";
inline constexpr const char* BACKUP_PATH = "/home/root/.keyferry/libepaper.so.orig";
// Which firmware the backup belongs to, and its SHA-256: "firmware=...\nsha256=...\n".
inline constexpr const char* BACKUP_RECORD_PATH = "/home/root/.keyferry/libepaper.so.orig.firmware";
inline constexpr const char* LAYOUT_FILE = "/home/root/.keyferry-layout";
inline constexpr const char* SCRIPT_DIR = "/home/root/.keyferry";

// Where the keymap table lies in the one supported build of the library.
inline constexpr std::size_t US_KEYMAP_OFFSET = 151728;
inline constexpr std::size_t ENTRY_SIZE = 16;
inline constexpr std::size_t ENTRY_COUNT = 211;

// Patches the stock library for the layout and installs it, restarting the
// tablet's interface. Progress goes to status_cb.
void applyLayout(Transport& ssh, const std::string& layoutKey, const StatusCallback& statusCb = {});

// Puts the stock library back and forgets the layout; nothing to do without a backup.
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
