#pragma once

// The companion app on the tablet (the "Native App"): an AppLoad application
// in XOVI's extension home. Installing it adds the outside tools it needs
// where they are missing (Entware, Entware's python3, Vellum, and through
// Vellum XOVI and AppLoad), brings them in line with the firmware, uploads
// the app, protects the interface from the watchdog and the emergency
// reboot, sets up a boot autostart that loads XOVI, rebuilds XOVI's resource
// hashtab and starts the interface with XOVI loaded.

#include "companion/app_downloads.h"
#include "host/resource_dir.h"
#include "safety/status_callback.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace keyferry {

class Transport;

namespace companion {

inline constexpr const char* XOVI_DIR = "/home/root/xovi";
inline constexpr const char* APPLOAD_DIR = "/home/root/xovi/extensions.d/appload";
// Put directly in front of the Vellum commands that need Entware's and Vellum's tools.
inline constexpr const char* VELLUM_ENV = "export PATH=/opt/bin:/opt/sbin:/home/root/.vellum/bin:$PATH; ";

inline constexpr const char* DEST_DIR = "/home/root/xovi/exthome/appload/keyferry";
inline constexpr const char* WATCHDOG_DROPIN_DIR = "/usr/lib/systemd/system/xochitl.service.d";
inline constexpr const char* WATCHDOG_DROPIN_PATH =
    "/usr/lib/systemd/system/xochitl.service.d/zz-keyferry-overrides.conf";
inline constexpr const char* EMERGENCY_DROPIN_DIR = "/usr/lib/systemd/system/rm-emergency.service.d";
inline constexpr const char* EMERGENCY_DROPIN_PATH =
    "/usr/lib/systemd/system/rm-emergency.service.d/zz-keyferry.conf";
inline constexpr const char* AUTOSTART_SERVICE_PATH = "/usr/lib/systemd/system/keyferry-xovi.service";
inline constexpr const char* AUTOSTART_SYMLINK_PATH =
    "/usr/lib/systemd/system/multi-user.target.wants/keyferry-xovi.service";
inline constexpr const char* AUTOSTART_SCRIPT_PATH = "/usr/lib/keyferry-xovi-autostart.sh";
// The digests of the app's files (sha256sum's format), kept in DEST_DIR: sent
// with the files as APP_FILES_LIST, renamed to APP_INSTALLED_MARKER once the
// whole install has succeeded.
inline constexpr const char* APP_FILES_LIST = ".keyferry-files";
inline constexpr const char* APP_INSTALLED_MARKER = ".keyferry-installed";
// The app's files are gathered here, beside DEST_DIR on the home file system
// but outside AppLoad's folder, and then take DEST_DIR's place whole.
inline constexpr const char* APP_STAGING_DIR = "/home/root/.keyferry/.app-new";
inline constexpr const char* APP_REPLACED_DIR = "/home/root/.keyferry/.app-old";
// XOVI's own switch back to the stock interface.
inline constexpr const char* XOVI_STOCK_PATH = "/home/root/xovi/stock";
inline constexpr const char* HASHTAB_PATH = "/home/root/xovi/exthome/qt-resource-rebuilder/hashtab";
inline constexpr const char* ACTIVATION_ATTEMPTS_PATH = "/home/root/.keyferry/xovi-activation-attempts";

// The app's files: folder (relative to the payload root and to DEST_DIR; empty
// for the root itself) and its files, in upload order.
using PayloadTable = std::vector<std::pair<std::string, std::vector<std::string>>>;
const PayloadTable& appFiles();

// Directives that must appear nowhere in a unit file written to the tablet, in
// the order they are looked for: a drop-in for the interface's unit with
// dependency directives once led to a factory reset.
inline constexpr const char* FORBIDDEN_DIRECTIVES[] = {
    "Requires=", "Wants=", "After=", "Before=", "BindsTo="};

// The app's folder on this computer: nativeapp/ in the folder of the
// program's data (beside an installed program, or the source tree).
std::filesystem::path nativeAppRoot(const std::filesystem::path& dataDir = resourceBaseDir());

// How much of the app the tablet has. Complete: an install ran to its end and
// every file of the app is as it was sent. Partial: something of it (its
// folder, the crash protection, the autostart) without that: an install cut
// short or failed. Absent on any error.
enum class InstallState { Absent, Partial, Complete };
InstallState installState(Transport& ssh);
// The same, or nothing when the tablet did not answer (a time-out, a lost link).
std::optional<InstallState> readInstallState(Transport& ssh);

// Whether an install ran to its end and left the app whole; false on any error.
bool isInstalled(Transport& ssh);

// Where an install takes its files and downloads from; the defaults are the program's own.
struct InstallSources {
    // Holds nativeapp/ and resources/.
    std::filesystem::path dataDir = resourceBaseDir();
    Download entware{std::string(ENTWARE_INSTALLER_URL), std::string(ENTWARE_INSTALLER_SHA256)};
    Download vellum{std::string(VELLUM_BOOTSTRAP_URL), std::string(VELLUM_BOOTSTRAP_SHA256)};
};

// Installs the app and everything it needs; progress goes to statusCb.
// Stops at the first failure with a message for the user. Every file of the
// payload must be there before anything is sent. Once the interface has been
// stopped for the rebuild, a failure first makes sure an interface runs again
// (while the link holds).
void install(Transport& ssh, const StatusCallback& statusCb = {}, const InstallSources& sources = {});

// Removes the app, the crash protection and the autostart, switches the
// interface back to stock (XOVI's own switch, then a restart when XOVI is
// still loaded) and returns once it runs without XOVI. The outside tools stay.
void uninstall(Transport& ssh, const StatusCallback& statusCb = {});

} // namespace companion
} // namespace keyferry
