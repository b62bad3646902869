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

constexpr double REBUILD_LIMIT = longStep(LONGEST_DARK_STEP);
constexpr double START_LIMIT = quickStep(10);
constexpr double ACTIVATION_LIMIT = longStep(90);
// Four seconds' wait, then a look at the interface's environment.
constexpr double CHECK_LIMIT = quickStep(10);
constexpr double CLEAR_LIMIT = quickStep(5);
// XOVI's stock script and a restart, each bounded by the interface's own start.
constexpr double STOCK_RESTART_LIMIT = longStep(60);
static_assert(ACTIVATION_LIMIT <= LONGEST_DARK_STEP && STOCK_RESTART_LIMIT <= LONGEST_DARK_STEP);

bool contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// Starts the interface's own unit; a no-op when it runs already.
void startInterface(TabletGuard& guard)
{
    guard.exec(START_INTERFACE, START_LIMIT);
}

// Runs body; when it fails while the interface may be down, starts the
// interface before the error goes on, so that a failed install never leaves
// the screen dark. A link that is gone by then leaves that to the tablet.
template <class Body> void restoringInterfaceOnFailure(TabletGuard& guard, Transport& ssh, Body&& body)
{
    try {
        body();
    } catch (...) {
        if (ssh.isConnected()) {
            try {
                startInterface(guard);
            } catch (...) {
                // The first error is the one the user needs to see.
            }
        }
        throw;
    }
}

bool rebuildOnce(TabletGuard& guard)
{
    return contains(guard.exec(std::string("bash ") + BOUNDED_REBUILD_PATH, REBUILD_LIMIT).out, "KF_OK");
}

} // namespace

void sendRebuildScript(Transport& ssh)
{
    ssh.uploadString(BOUNDED_REBUILD, BOUNDED_REBUILD_PATH);
}

void rebuildHashtable(TabletGuard& guard, const StatusCallback& say)
{
    // The activation script must meet no attempts recorded earlier; cleared
    // now, while the interface still runs.
    guard.exec(std::string("rm -f ") + ACTIVATION_ATTEMPTS_PATH + " 2>/dev/null || true", CLEAR_LIMIT);
    bool rebuilt = false;
    restoringInterfaceOnFailure(guard, guard.transport(), [&] {
        say({StatusCode::RebuildingResources, {}});
        rebuilt = rebuildOnce(guard);
        if (!rebuilt) {
            say({StatusCode::RebuildingResourcesAgain, {}});
            rebuilt = rebuildOnce(guard);
        }
    });
    // After KF_OK the interface stays down until the activation starts it with XOVI.
    if (rebuilt)
        return;
    startInterface(guard);
    throw DeviceError(FailureCode::RebuildFailed);
}

void activateXovi(TabletGuard& guard, const StatusCallback& say)
{
    say({StatusCode::ActivatingApp, {}});
    restoringInterfaceOnFailure(guard, guard.transport(), [&] {
        guard.exec(std::string("bash ") + AUTOSTART_SCRIPT_PATH, ACTIVATION_LIMIT);
        if (!contains(guard.exec(ACTIVATION_CHECK, CHECK_LIMIT).out, "KF_XOVI_OK"))
            throw DeviceError(FailureCode::NotActivated);
    });
}

void restartWithoutXovi(Transport& ssh)
{
    // Should the link drop while the interface restarts, the tablet starts it by itself.
    TabletGuard guard(ssh, {});
    const std::string out = guard.exec(STOCK_RESTART, STOCK_RESTART_LIMIT).out;
    if (contains(out, "KF_XOVI_LOADED"))
        throw DeviceError(FailureCode::RemovedXoviStillLoaded);
    if (!contains(out, "KF_STOCK"))
        throw DeviceError(FailureCode::RemovedInterfaceDown,
                          {std::to_string(static_cast<int>(guard.delay() + GUARD_DUTY_TIME + 0.999))});
    guard.requireTruth({});
    guard.end();
}

} // namespace keyferry::companion
