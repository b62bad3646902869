#pragma once

#include <filesystem>

namespace keyferry {

// The folder that holds the program's data folders (icon, images, resources,
// nativeapp): <prefix>/share/keyferry beside an installed program, otherwise
// the source tree the program was built from. Needs a QCoreApplication.
std::filesystem::path resourceBaseDir();

} // namespace keyferry
