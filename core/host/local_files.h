#pragma once

// Files on this computer (settings, host keys): paths for Qt, and writes that
// a crash can never leave half done.

#include <QString>

#include <filesystem>
#include <string_view>

namespace keyferry {

QString qpath(const std::filesystem::path& path);

// Writes the text to a temporary file beside the target and renames it over
// the target. The file is readable by its owner alone: every file the program
// keeps (settings, host keys) is private. Returns the error's description, or
// an empty text on success.
QString writeAtomically(const std::filesystem::path& path, std::string_view text);

// Creates the folder and its missing parents, and makes the folder itself
// private to its owner (0700; on Windows an access list that admits the
// current user alone, inherited by what is inside), also when it existed with
// wider rights. Throws std::runtime_error when it cannot.
void createPrivateFolder(const std::filesystem::path& folder);

} // namespace keyferry
