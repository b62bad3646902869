#pragma once

// The record earlier versions kept beside their saved stock library: which
// firmware the tablet ran when the copy was made, and the copy's SHA-256.
// Read when such a copy is taken into the keymap record (keymap_record.h):
//
//   firmware=3.22.4.2
//   sha256=<64 lower-case hex digits>
//
// two lines, in this order, each ended by a line feed. A copy whose digest
// differs from its record is damaged.

#include <optional>
#include <string>
#include <string_view>

namespace keyferry {

struct BackupRecord {
    std::string firmware; // IMG_VERSION; empty when the tablet names none
    std::string sha256;

    bool operator==(const BackupRecord&) const = default;
};

// Empty for anything but a record of that form.
std::optional<BackupRecord> parseBackupRecord(std::string_view text);

} // namespace keyferry
