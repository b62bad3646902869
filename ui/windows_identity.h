#pragma once

// KeyFerry's identity to the Windows shell, set at start-up: the application
// user model id, which groups its windows under a taskbar button of their own,
// and the windows' icon from icon/icon.ico in the data folder.

#include <QString>

#include <filesystem>

namespace keyferry {

inline constexpr wchar_t APP_USER_MODEL_ID[] = L"keyferry.keyferry.app";

// Before any window exists. Does nothing outside Windows.
void setAppUserModelId();
// The id the process has; empty when it has none, and outside Windows.
QString appUserModelId();

// Every window's icon from the .ico file; false, and no change, when the file
// is missing or cannot be read. Needs a QApplication.
bool setWindowIconFromFile(const std::filesystem::path& icoFile);

} // namespace keyferry
