#pragma once

// The record kept beside the saved stock library: which firmware the tablet
// ran when the copy was made, and the copy's SHA-256. The desktop program and
// the on-device app write and read it alike:
//
//   firmware=3.22.4.2
//   sha256=<64 lower-case hex digits>
//
// two lines, in this order, each ended by a line feed. The copy is always a
// library whose table was proven stock, so the record says which build's
// stock library it is: a digest that differs from the stock library of the
// running build means the copy is of another build.

#include <optional>
#include <string>
#include <string_view>

namespace keyferry {

struct BackupRecord {
    std::string firmware; // IMG_VERSION; empty when the tablet names none
    std::string sha256;

    bool operator==(const BackupRecord&) const = default;
};

std::string formatBackupRecord(const BackupRecord& record);

// Empty for anything but a record as formatBackupRecord writes it.
std::optional<BackupRecord> parseBackupRecord(std::string_view text);

// IMG_VERSION of an /etc/os-release text, without the quotes around it; empty
// when the text has none, or one no firmware version looks like.
std::string imgVersionOf(std::string_view osRelease);

} // namespace keyferry
