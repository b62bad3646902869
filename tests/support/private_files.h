#pragma once

// Whether a file or folder on this computer is for its user's eyes only: on
// Linux and macOS by its mode, on Windows by its access list.

#include <gtest/gtest.h>

#include <filesystem>

namespace keyferry::test {

// A folder: mode 0700, or on Windows an access list of its own (not inherited)
// that admits the current user alone. A file: mode 0600, or on Windows an
// access list that admits the current user alone. Under Wine, which keeps no
// access lists, what it can show (private_files.cpp).
testing::AssertionResult isPrivate(const std::filesystem::path& path);

// Lets everyone read the folder and what it holds, as an earlier version may
// have left it: mode 0755, or on Windows an access list that also admits
// everyone and that its files inherit.
void openToEveryone(const std::filesystem::path& folder);

} // namespace keyferry::test
