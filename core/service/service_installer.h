#pragma once

// The reconnect service on the tablet: a script in KeyFerry's folder in
// root's home, run at every boot by a systemd unit, that keeps the keyboard
// named in the keyboard file connected.

#include <filesystem>
#include <string>

namespace keyferry {

class Transport;

inline constexpr const char* SERVICE_NAME = "remarkable-bt-keyboard.service";
inline constexpr const char* SCRIPT_NAME = "bt-keyboard.sh";
inline constexpr const char* SERVICE_PERSISTENT_PATH =
    "/usr/lib/systemd/system/remarkable-bt-keyboard.service";
inline constexpr const char* ENABLE_SYMLINK_DIR = "/usr/lib/systemd/system/multi-user.target.wants";
inline constexpr const char* ENABLE_SYMLINK_PATH =
    "/usr/lib/systemd/system/multi-user.target.wants/remarkable-bt-keyboard.service";
inline constexpr const char* SCRIPT_REMOTE_PATH = "/home/root/.keyferry/bt-keyboard.sh";
inline constexpr const char* KEYBOARD_MAC_PATH = "/home/root/.keyferry-keyboard";
inline constexpr const char* SERVICE_VOLATILE_PATH = "/etc/systemd/system/remarkable-bt-keyboard.service";

// The local folder that holds the files sent to the tablet.
std::filesystem::path resourcesDir();

// Installs, enables and starts the service, with the payload files of `resources`.
void install(Transport& ssh, const std::filesystem::path& resources = resourcesDir());

// Puts the stock keymap library back, then removes the service, its script
// (and KeyFerry's folder once nothing else is kept there) and the keyboard
// file. The keyboard stays paired.
void uninstall(Transport& ssh);

// Makes mac the whole content of the keyboard file.
void saveKeyboardMac(Transport& ssh, const std::string& mac);

// The text of a local payload file, with CR LF turned into LF.
std::string readPayload(const std::filesystem::path& folder, const std::string& name);

} // namespace keyferry
