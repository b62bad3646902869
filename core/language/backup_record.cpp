/*
 * Reads a two-line text record of a firmware version and a digest, accepting it whole or not at
 * all. parseBackupRecord cuts both lines with nextLine, which moves a shared position forward,
 * then checks the keys and last the values, so a caller never receives a half-filled record.
 */
#include "language/backup_record.h"

#include <algorithm>

namespace keyferry {

namespace {

constexpr std::string_view FIRMWARE_KEY = "firmware=";
constexpr std::string_view SHA256_KEY = "sha256=";
// Firmware versions are short dotted numbers.
constexpr std::size_t MAX_VERSION = 64;

// An empty version passes, since all_of holds for no characters; a carriage return does not.
bool isVersionText(std::string_view text)
{
    return text.size() <= MAX_VERSION && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                      c == '.' || c == '-' || c == '_' || c == '+';
           });
}

bool isDigest(std::string_view text)
{
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// The next line of `text` from `at`, without its line feed; npos at the end.
std::string_view nextLine(std::string_view text, std::size_t& at)
{
    const std::size_t end = text.find('\n', at);
    const std::string_view line =
        text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    // After the last line this stays at text.size(), so a further call yields an empty line.
    at = end == std::string_view::npos ? text.size() : end + 1;
    return line;
}

} // namespace

std::optional<BackupRecord> parseBackupRecord(std::string_view text)
{
    if (text.empty() || text.back() != '\n')
        return std::nullopt;
    std::size_t at = 0;
    const std::string_view first = nextLine(text, at);
    const std::string_view second = nextLine(text, at);
    // A third line leaves `at` short of the end; with a single line `second` is empty and lacks
    // its key.
    if (at != text.size() || !first.starts_with(FIRMWARE_KEY) || !second.starts_with(SHA256_KEY))
        return std::nullopt;
    BackupRecord record{std::string(first.substr(FIRMWARE_KEY.size())),
                        std::string(second.substr(SHA256_KEY.size()))};
    if (!isVersionText(record.firmware) || !isDigest(record.sha256))
        return std::nullopt;
    return record;
}

} // namespace keyferry
