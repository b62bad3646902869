#pragma once

// The tablet's root file system is read-only: writes under it happen between
// "mount -o remount,rw /" and "mount -o remount,ro /", the second running
// whatever happened in between, the read-write remount included. Both exit
// codes are read: a root left writable is a failure, never a success.

#include "safety/tablet_guard.h"
#include "transport/transport.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace keyferry {

// Runs body, then cleanup whatever happened; an error of cleanup replaces body's.
template <class Body, class Cleanup> void guarded(Body&& body, Cleanup&& cleanup)
{
    std::exception_ptr failure;
    try {
        body();
    } catch (...) {
        failure = std::current_exception();
    }
    cleanup();
    if (failure)
        std::rethrow_exception(failure);
}

// Runs the steps with / writable; `limit` bounds each remount, in seconds.
template <class Steps> void withWritableRoot(Transport& ssh, double limit, Steps&& steps)
{
    guarded(
        [&] {
            execChecked(ssh, "mount -o remount,rw /", limit,
                        "Could not make the Move's system partition writable");
            steps();
        },
        [&] {
            execChecked(ssh, "mount -o remount,ro /", limit,
                        "Could not make the Move's system partition read-only again");
        });
}

// with_writable_root under a tablet guard, for writes that need nothing
// stopped: should the link drop inside, the tablet removes root_temps and makes
// / read-only again by itself. Afterwards / must be read-only and each file
// hold its digest. The steps' limits, with the remounts', must stay well
// inside GUARD_DELAY.
template <class Steps>
void withGuardedWritableRoot(Transport& ssh, const std::vector<std::string>& rootTemps, double limit,
                             const std::vector<std::pair<std::string, std::string>>& fileDigests,
                             Steps&& steps)
{
    TabletGuard guard(ssh, rootTemps);
    withWritableRoot(ssh, limit, std::forward<Steps>(steps));
    requireTruth(ssh, fileDigests, /*interface_must_run=*/false);
    guard.end();
}

} // namespace keyferry
