#pragma once

// The tablet's root file system is read-only: writes under it happen between
// "mount -o remount,rw /" and "mount -o remount,ro /", the second running
// whatever happened in between.

#include <exception>

namespace keyferry {

class SSHClient;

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
template <class Steps> void with_writable_root(SSHClient& ssh, double limit, Steps&& steps)
{
    ssh.exec("mount -o remount,rw /", limit);
    guarded(steps, [&] { ssh.exec("mount -o remount,ro /", limit); });
}

} // namespace keyferry
