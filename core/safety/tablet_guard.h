#pragma once

// Keeping the tablet usable when the desktop goes away mid-operation.
//
// Stopping the interface and making / writable are separate commands from the
// desktop, so a dropped cable, a crash or a quit between them would leave the
// tablet dark and its root writable until a hard reboot. Before either step a
// small guard is started on the tablet as a transient systemd timer: it is
// owned by systemd, not by the SSH session, so it outlives a cut link. Unless
// the operation ends it first, it removes the operation's temporary files from
// /, remounts / read-only and starts the interface after its delay.

#include "outcome/device_error.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace keyferry {

class Transport;
struct CommandResult;

// Starting or restarting the tablet's interface on purpose. systemd refuses
// a unit that was started too often in a short while (StartLimitBurst=, five
// starts in ten seconds unless the unit says otherwise): language switches
// in quick succession, and a guard after them, would find the interface
// refused and the screen dark. A deliberate start first clears that count
// (systemctl reset-failed), which a crash loop's own restarts never do.
inline constexpr const char* RESTART_INTERFACE = "systemctl reset-failed xochitl; systemctl restart xochitl";
inline constexpr const char* START_INTERFACE = "systemctl reset-failed xochitl; systemctl start xochitl";

// The guard's two transient units: each step arms the one not in use before
// it stops the other, so a cut while arming leaves the older guard armed,
// never none. GUARD_UNIT is the one earlier versions armed.
inline constexpr const char* GUARD_UNIT = "keyferry-guard";
inline constexpr const char* GUARD_UNITS[] = {"keyferry-guard-a", "keyferry-guard-b"};

// Every guarded step is re-armed for its own limit: the guard fires this long
// after the step's limit has passed, so it never meets a step that is still
// within its bound, and follows a cut closely.
inline constexpr double GUARD_MARGIN = 2;
// A bound on the guard's own work once it fires: a remount and a start of the
// interface, which returns as soon as the interface runs.
inline constexpr double GUARD_DUTY_TIME = 3;
// However the link drops during a guarded sequence, the tablet's interface
// runs and / is read-only again within this many seconds.
inline constexpr double RETURN_BOUND = 15;
// The longest limit a step may have for that to hold.
inline constexpr double QUICK_STEP_LIMIT = RETURN_BOUND - GUARD_MARGIN - GUARD_DUTY_TIME;

// A guarded step's limit, checked when the program is compiled: within
// QUICK_STEP_LIMIT. A step whose own bound is longer (the interface held down
// for a rebuild) says so with longStep().
consteval double quickStep(double seconds)
{
    if (seconds <= 0 || seconds > QUICK_STEP_LIMIT)
        throw "a guarded step must end within QUICK_STEP_LIMIT seconds";
    return seconds;
}
// A step that may take longer than QUICK_STEP_LIMIT by its own nature; a cut
// during it leaves the tablet to its guard for its whole limit.
consteval double longStep(double seconds)
{
    if (seconds <= QUICK_STEP_LIMIT)
        throw "a step within QUICK_STEP_LIMIT is a quick step";
    return seconds;
}

// Every guard has one and the same duty, whatever operation armed it: remove
// KeyFerry's temporary files from / (they are named ".*.keyferry-new"), make
// / read-only and start the interface if it is not running. The kernel
// refuses to make / read-only while a file replaced there is still in use,
// as the old display library is by an interface started before it was
// replaced: the guard then stops the interface, makes / read-only and starts
// the interface again, on the library on disk. So a guard armed
// while another is still armed (an operation that failed and left the tablet
// to its guard, then a new one) takes the old one's duty over, and ending a
// guard never drops a duty: it is only ended when the tablet is whole.
//
// The guard follows the work step by step: each step's command first arms it
// to fire its limit plus GUARD_MARGIN later, then runs, so after a cut the
// tablet is whole within RETURN_BOUND for any quick step.
class TabletGuard {
public:
    // Keeps every other thread's commands waiting until the guard is
    // destroyed, so that nothing comes between the steps it covers. Nothing
    // is armed before the first step. rootTempFiles: temporary files under /
    // that this operation writes, removed with the others.
    TabletGuard(Transport& ssh, const std::vector<std::string>& rootTempFiles);
    // Ends the guard when the link still holds and the tablet is whole (an
    // operation that failed cleanly); otherwise leaves it to do its work.
    ~TabletGuard();
    TabletGuard(const TabletGuard&) = delete;
    TabletGuard& operator=(const TabletGuard&) = delete;

    // Runs one step: in the same command, the guard is armed to fire
    // `limit` + GUARD_MARGIN seconds from now, and then the step runs with
    // that limit. Throws, without running the step, when the tablet does not
    // take the guard.
    CommandResult exec(const std::string& cmd, double limit);
    // The same; throws `what` with the step's output when it exits non-zero.
    CommandResult execChecked(const std::string& cmd, double limit, FailureCode what,
                              std::vector<std::string> args = {});
    // Arms the guard for a step that is no command (a transfer) bounded by `limit`.
    void arm(double limit);
    // requireTruth() as a step of its own.
    void requireTruth(const std::vector<std::pair<std::string, std::string>>& fileDigests,
                      bool interfaceMustRun = true);

    // Ends the guard if the tablet is whole: the interface runs, / is
    // read-only and no temporary file is left on it. Otherwise the guard
    // stays armed and puts the tablet right when its time comes. Returns
    // whether it was ended.
    bool end();
    // Seconds from now until the guard puts the tablet right, at the most.
    double delay() const { return m_delay; }
    Transport& transport() const { return m_ssh; }

private:
    std::string armCommand(double limit) const;

    Transport& m_ssh;
    std::unique_lock<std::recursive_mutex> m_exclusive;
    std::string m_cleanup;
    // Which of GUARD_UNITS this guard armed last; -1 when that is not known.
    int m_armedUnit = -1;
    double m_delay = 0;
    bool m_armed = false;
    bool m_ended = false;
};

// The shell words that name every temporary file KeyFerry may leave on /.
std::string rootTemporaryPatterns();

// A shell command that prints "interface=stale" for each running interface
// process that still maps a replaced file of the system partition.
std::string staleInterfaceCommand();
// A shell command that makes / read-only; should the kernel refuse because a
// replaced file is still in use by the interface, it stops the interface,
// tries once more and starts the interface again. Exits with the remount's
// status, printing what mount said.
std::string readOnlyAgainCommand();

// What the tablet really is after an operation.
struct TabletTruth {
    bool interfaceActive = false;
    // False when the running interface still maps a file of / that was
    // replaced since it started (the kernel marks it "(deleted)" in
    // /proc/PID/maps): it runs the previous display library, not the one on
    // disk, and / cannot be made read-only until it restarts.
    bool interfaceCurrent = true;
    bool rootReadOnly = false;
    std::vector<std::string> digests; // SHA-256 in hex of each file asked for; empty when unreadable
};

TabletTruth readTruth(Transport& ssh, const std::vector<std::string>& files = {});
// The command readTruth() runs, and how its output reads.
std::string truthCommand(const std::vector<std::string>& files);
TabletTruth truthFromOutput(const std::string& out);

// Throws, naming what is wrong, unless the interface runs on the files on
// disk, / is read-only and each file has the expected digest. guardDelay: when the guard left running
// puts the tablet right, for the message.
void requireTruth(Transport& ssh, const std::vector<std::pair<std::string, std::string>>& fileDigests,
                  bool interfaceMustRun, double guardDelay);

// Runs the command; throws `what` with its arguments and the command's output
// when it exits non-zero.
CommandResult execChecked(Transport& ssh, const std::string& cmd, double timeout, FailureCode what,
                          std::vector<std::string> args = {});

// Throws, before anything is changed, unless the file system of each path has
// room for the bytes given with it (plus a margin).
void requireFreeSpace(Transport& ssh, const std::vector<std::pair<std::string, std::size_t>>& needs);

// A shell command that copies `from` to `temp` beside `to`, checks the copy's
// SHA-256, flushes it and renames it over `to`; on any failure it removes the
// temporary file and exits non-zero. `to` is never anything but whole.
std::string installFileCommand(const std::string& from, const std::string& temp, const std::string& to,
                               const std::string& sha256Hex);

// Copies `from` to `temp`, flushes it and checks its SHA-256; on any failure
// removes the copy and exits non-zero. For a copy made ready before a
// rename that must be quick.
std::string stageFileCommand(const std::string& from, const std::string& temp, const std::string& sha256Hex);
// Renames a staged file over `to` and flushes; removes it when that fails.
std::string renameFileCommand(const std::string& temp, const std::string& to);

// Checks a file already on the tablet against a digest, then renames it over
// `to` after a flush; removes it and exits non-zero when it does not match.
std::string commitFileCommand(const std::string& temp, const std::string& to, const std::string& sha256Hex);

// Writes the bytes to `temp` by SFTP, checks them there and renames them over
// `path`, so `path` only ever holds a whole file. The two must lie on one
// writable file system. `what` is the failure when the copy cannot take its place.
void writeFileWhole(Transport& ssh, const std::string& path, const std::string& temp, const std::string& data,
                    FailureCode what);

std::string sha256Hex(std::string_view data);

} // namespace keyferry
