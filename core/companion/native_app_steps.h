#pragma once

// The steps of the app install and uninstall, in the order install() runs
// them. Each takes the session first; `say` posts a progress message (it is
// never empty here). Remote commands carry their own time limits; an error of
// the session itself (no session, a time-out, a lost link) ends the step as is.

#include "companion/app_downloads.h"
#include "safety/status_callback.h"

#include <filesystem>
#include <string>

namespace keyferry {

class SSHClient;

namespace native_app_installer {

// Prerequisites, each: check, and only when it fails install and check again.
void _ensure_entware(SSHClient& ssh, const StatusCallback& say, const Download& installer);
void _ensure_python3(SSHClient& ssh, const StatusCallback& say);
void _ensure_vellum(SSHClient& ssh, const StatusCallback& say, const Download& bootstrap);
void _ensure_xovi(SSHClient& ssh, const StatusCallback& say);
void _ensure_appload(SSHClient& ssh, const StatusCallback& say);

// Firmware: Vellum's packages brought in line with the running firmware, a
// firmware that Vellum names incompatible refused, XOVI's changes re-applied.
void _vellum_upgrade(SSHClient& ssh, const StatusCallback& say);
std::string _current_os_version(SSHClient& ssh);
void _check_os_supported(SSHClient& ssh, const StatusCallback& say);
void _vellum_reenable(SSHClient& ssh, const StatusCallback& say);

// The app's files, into DEST_DIR; only adds and replaces.
void _upload_app(SSHClient& ssh, const std::filesystem::path& root);

// Crash protection and autostart, from the files of the resources folder.
std::filesystem::path _resources_dir(const std::filesystem::path& data_dir);
void _install_watchdog_dropin(SSHClient& ssh, const std::filesystem::path& resources);
void _remove_watchdog_dropin(SSHClient& ssh);
void _install_emergency_override(SSHClient& ssh, const std::filesystem::path& resources);
void _remove_emergency_override(SSHClient& ssh);
void _install_autostart(SSHClient& ssh, const std::filesystem::path& resources);
void _remove_autostart(SSHClient& ssh);

// The rebuild stops the interface; after it, the activation starts it with XOVI.
// Both run under a tablet guard with this delay: longer than their limits
// added up, so it fires only when the link dropped on the way.
inline constexpr double INTERFACE_GUARD_DELAY = 540;
void _rebuild_hashtable(SSHClient& ssh, const StatusCallback& say);
void _activate_xovi(SSHClient& ssh, const StatusCallback& say);

// A text safe to put into a command as one word: unchanged when it holds only
// letters, digits and ._+-, otherwise single-quoted.
std::string _shell_word(const std::string& text);

} // namespace native_app_installer
} // namespace keyferry
