#pragma once

// Files on this computer (settings, host keys): paths for Qt, and writes that
// a crash can never leave half done.

#include <QString>

#include <filesystem>
#include <string_view>

namespace keyferry {

QString qpath(const std::filesystem::path& path);

// Writes the text to a temporary file beside the target and renames it over
// the target. Returns the error's description, or an empty text on success.
QString write_atomically(const std::filesystem::path& path, std::string_view text);

} // namespace keyferry
