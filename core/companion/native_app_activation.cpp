// The hashtab rebuild, which takes the interface down, and the activation,
// which brings it back with XOVI loaded.

#include "companion/native_app_installer.h"
#include "companion/native_app_scripts.h"
#include "companion/native_app_steps.h"
#include "safety/tablet_guard.h"
#include "transport/transport.h"

#include <stdexcept>

namespace keyferry::companion {

namespace {

const std::string REBUILD_MESSAGE =
    "Rebuilding interface resources (~1-2 min; screen will flicker \u2014 please wait)...";
const std::string REBUILD_RETRY_MESSAGE =
    "Rebuilding interface resources (~1-2 min; screen will flicker \u2014 please wait) \u2014 retrying...";
const std::string REBUILD_FAILED =
    "Couldn't rebuild the interface resources \u2014 xochitl kept hanging during the rebuild. Stopped before "
    "activation so the device isn't left in a bad state; your Bluetooth keyboard service is unaffected. "
    "Please "
    "try the install again.";
const std::string NOT_ACTIVATED =
    "XOVI didn't activate after install, so KeyFerry may not appear in the menu. Try rebooting the Move and "
    "reinstalling.";

constexpr double REBUILD_LIMIT = 150;
constexpr double START_LIMIT = 20;
constexpr double ACTIVATION_LIMIT = 90;
constexpr double CHECK_LIMIT = 20;
// XOVI's stock script and a restart, each bounded by the interface's own start.
constexpr double STOCK_RESTART_LIMIT = 60;
static_assert(STOCK_RESTART_LIMIT + 5 + 5 < GUARD_DELAY, "the guard must outwait the switch back to stock");
// Sending the rebuild script: a few hundred bytes, bounded by the transfer's own stall limit.
constexpr double SEND_SCRIPT_TIME = 15;

// Two rebuild attempts, the interface started after they failed or after a
// failed activation, the activation with its clean-up and check, then the
// truth read and the guard ended.
static_assert(2 * (SEND_SCRIPT_TIME + REBUILD_LIMIT) + START_LIMIT + 5 + ACTIVATION_LIMIT + CHECK_LIMIT +
                      START_LIMIT + 5 + 5 <
                  INTERFACE_GUARD_DELAY,
              "the guard must outwait the rebuild and the activation");

bool contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// Starts the interface's own unit; a no-op when it runs already.
void startInterface(Transport& ssh)
{
    ssh.exec("systemctl start xochitl.service", START_LIMIT);
}

// Runs body; when it fails while the interface may be down, starts the
// interface before the error goes on, so that a failed install never leaves
// the screen dark. A link that is gone by then leaves that to the tablet.
template <class Body> void restoringInterfaceOnFailure(Transport& ssh, Body&& body)
{
    try {
        body();
    } catch (...) {
        if (ssh.isConnected()) {
            try {
                startInterface(ssh);
            } catch (...) {
                // The first error is the one the user needs to see.
            }
        }
        throw;
    }
}

bool rebuildOnce(Transport& ssh)
{
    ssh.uploadString(BOUNDED_REBUILD, BOUNDED_REBUILD_PATH);
    return contains(ssh.exec(std::string("bash ") + BOUNDED_REBUILD_PATH, REBUILD_LIMIT).out, "KF_OK");
}

} // namespace

void rebuildHashtable(Transport& ssh, const StatusCallback& say)
{
    bool rebuilt = false;
    restoringInterfaceOnFailure(ssh, [&] {
        say(REBUILD_MESSAGE);
        rebuilt = rebuildOnce(ssh);
        if (!rebuilt) {
            say(REBUILD_RETRY_MESSAGE);
            rebuilt = rebuildOnce(ssh);
        }
    });
    // After KF_OK the interface stays down until the activation starts it with XOVI.
    if (rebuilt)
        return;
    startInterface(ssh);
    throw std::runtime_error(REBUILD_FAILED);
}

void activateXovi(Transport& ssh, const StatusCallback& say)
{
    say("Activating KeyFerry...");
    restoringInterfaceOnFailure(ssh, [&] {
        // The script must meet no attempts recorded earlier.
        ssh.exec(std::string("rm -f ") + ACTIVATION_ATTEMPTS_PATH + " 2>/dev/null || true", 5);
        ssh.exec(std::string("bash ") + AUTOSTART_SCRIPT_PATH, ACTIVATION_LIMIT);
        if (!contains(ssh.exec(ACTIVATION_CHECK, CHECK_LIMIT).out, "KF_XOVI_OK"))
            throw std::runtime_error(NOT_ACTIVATED);
    });
}

void restartWithoutXovi(Transport& ssh)
{
    // Should the link drop while the interface restarts, the tablet starts it by itself.
    TabletGuard guard(ssh, {});
    const std::string out = ssh.exec(STOCK_RESTART, STOCK_RESTART_LIMIT).out;
    if (contains(out, "KF_XOVI_LOADED"))
        throw std::runtime_error(
            "The app was removed, but the Move's interface still runs with XOVI loaded. Restart the Move to "
            "finish.");
    if (!contains(out, "KF_STOCK"))
        throw std::runtime_error(
            "The app was removed, but the Move's interface did not start again. It starts "
            "by itself within " +
            std::to_string(static_cast<int>(GUARD_DELAY)) + " seconds.");
    requireTruth(ssh, {});
    guard.end();
}

} // namespace keyferry::companion
