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

class TabletGuard;

class Transport;

namespace companion {

// Prerequisites, each: check, and only when it fails install and check again.
void ensureEntware(Transport& ssh, const StatusCallback& say, const Download& installer);
void ensurePython3(Transport& ssh, const StatusCallback& say);
void ensureVellum(Transport& ssh, const StatusCallback& say, const Download& bootstrap);
void ensureXovi(Transport& ssh, const StatusCallback& say);
void ensureAppload(Transport& ssh, const StatusCallback& say);

// Firmware: Vellum's packages brought in line with the running firmware, a
// firmware that Vellum names incompatible refused, XOVI's changes re-applied.
void vellumUpgrade(Transport& ssh, const StatusCallback& say);
std::string currentOsVersion(Transport& ssh);
void checkOsSupported(Transport& ssh, const StatusCallback& say);
void vellumReenable(Transport& ssh, const StatusCallback& say);

// Throws, naming the first file that is missing, unless the payload holds
// every file of the app. Touches nothing on the tablet.
void requireWholePayload(const std::filesystem::path& root);
// The app's files: gathered in APP_STAGING_DIR, checked there by their
// digests, then put in DEST_DIR's place whole; what an earlier install left
// there goes with it.
void uploadApp(Transport& ssh, const std::filesystem::path& root);
// Marks the app in DEST_DIR as installed, at the end of a successful install.
void markInstalled(Transport& ssh);

// Crash protection and autostart, from the files of the resources folder.
std::filesystem::path resourcesDir(const std::filesystem::path& dataDir);
void installWatchdogDropin(Transport& ssh, const std::filesystem::path& resources);
void removeWatchdogDropin(Transport& ssh);
void installEmergencyOverride(Transport& ssh, const std::filesystem::path& resources);
void removeEmergencyOverride(Transport& ssh);
void installAutostart(Transport& ssh, const std::filesystem::path& resources);
void removeAutostart(Transport& ssh);

// The rebuild stops the interface; after it, the activation starts it with
// XOVI. Both run their steps through one tablet guard, each step guarded for
// its own limit, so should the link drop on the way, the tablet starts its
// interface by itself. The rebuild's script is sent before, while the
// interface still runs.
void sendRebuildScript(Transport& ssh);
void rebuildHashtable(TabletGuard& guard, const StatusCallback& say);
void activateXovi(TabletGuard& guard, const StatusCallback& say);
// The longest a step of the two keeps the interface down: a cut then leaves
// the tablet dark for up to this long and GUARD_MARGIN more.
inline constexpr double LONGEST_DARK_STEP = 150;
// The interface switched back to stock, waited for; throws unless it runs
// without XOVI.
void restartWithoutXovi(Transport& ssh);

// A text safe to put into a command as one word: unchanged when it holds only
// letters, digits and ._+-, otherwise single-quoted.
std::string shellWord(const std::string& text);

} // namespace companion
} // namespace keyferry
