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

// Runs the steps with / writable, each remount a step of the guard with its
// own limit.
template <class Steps> void withWritableRoot(TabletGuard& guard, double limit, Steps&& steps)
{
    guarded(
        [&] {
            guard.execChecked("mount -o remount,rw /", limit, FailureCode::RootNotWritable);
            steps();
        },
        [&] { guard.execChecked("mount -o remount,ro /", limit, FailureCode::RootNotReadOnly); });
}

// withWritableRoot under a tablet guard, for writes that need nothing
// stopped: should the link drop inside, the tablet removes rootTemps and makes
// / read-only again by itself. Afterwards / must be read-only and each file
// hold its digest. The steps run their commands through the guard they are
// given, each with a quick limit.
template <class Steps>
void withGuardedWritableRoot(Transport& ssh, const std::vector<std::string>& rootTemps, double limit,
                             const std::vector<std::pair<std::string, std::string>>& fileDigests,
                             Steps&& steps)
{
    TabletGuard guard(ssh, rootTemps);
    withWritableRoot(guard, limit, [&] { steps(guard); });
    guard.requireTruth(fileDigests, /*interfaceMustRun=*/false);
    guard.end();
}

} // namespace keyferry
