#pragma once

#include <filesystem>

namespace keyferry {

// The folder that holds the program's data folders (icon, images, resources,
// nativeapp): <prefix>/share/keyferry beside an installed program. A program
// that runs from its own build tree reads them where that build staged them
// (share/keyferry in the build folder); anywhere else the build's path names
// nothing of the program's (another user may have made it), and the
// installed place, even when missing, is all there is. Needs a
// QCoreApplication.
std::filesystem::path resourceBaseDir();

// The same for a program whose executable lies in `appDir`.
std::filesystem::path resourceBaseDirFor(const std::filesystem::path& appDir);

} // namespace keyferry
