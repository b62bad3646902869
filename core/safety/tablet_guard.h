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

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace keyferry {

class Transport;
struct CommandResult;

inline constexpr const char* GUARD_UNIT = "keyferry-guard";

// Longer than the command limits of a guarded sequence added up (each
// sequence checks its own sum against the delay it uses), so the guard never
// fires while a healthy operation still runs. Sequences that hold the
// interface down for minutes bring a delay of their own.
inline constexpr double GUARD_DELAY = 90;

// Every guard has one and the same duty, whatever operation armed it: remove
// KeyFerry's temporary files from / (they are named ".*.keyferry-new"), make
// / read-only and start the interface if it is not running. So a guard armed
// while another is still armed (an operation that failed and left the tablet
// to its guard, then a new one) takes the old one's duty over, and ending a
// guard never drops a duty: it is only ended when the tablet is whole.
class TabletGuard {
public:
    // Starts the guard, replacing one left behind by an interrupted run, and
    // keeps every other thread's commands waiting until the guard is
    // destroyed, so that nothing comes between the steps it covers and its
    // delay counts only them. Throws when the tablet does not take it;
    // nothing has been changed then. rootTempFiles: temporary files under /
    // that this operation writes, removed with the others.
    TabletGuard(Transport& ssh, const std::vector<std::string>& rootTempFiles, double delay = GUARD_DELAY);
    // Ends the guard when the link still holds and the tablet is whole (an
    // operation that failed cleanly); otherwise leaves it to do its work.
    ~TabletGuard();
    TabletGuard(const TabletGuard&) = delete;
    TabletGuard& operator=(const TabletGuard&) = delete;

    // Ends the guard if the tablet is whole: the interface runs, / is
    // read-only and no temporary file is left on it. Otherwise the guard
    // stays armed and puts the tablet right when its time comes. Returns
    // whether it was ended.
    bool end();

private:
    Transport& m_ssh;
    std::unique_lock<std::recursive_mutex> m_exclusive;
    bool m_ended = false;
};

// The shell words that name every temporary file KeyFerry may leave on /.
std::string rootTemporaryPatterns();

// What the tablet really is after an operation.
struct TabletTruth {
    bool interfaceActive = false;
    bool rootReadOnly = false;
    std::vector<std::string> digests; // SHA-256 in hex of each file asked for; empty when unreadable
};

TabletTruth readTruth(Transport& ssh, const std::vector<std::string>& files = {});

// Throws, naming what is wrong, unless the interface runs, / is read-only and
// each file has the expected digest. guard_delay: when the guard left running
// puts the tablet right, for the message.
void requireTruth(Transport& ssh, const std::vector<std::pair<std::string, std::string>>& fileDigests,
                  bool interfaceMustRun = true, double guardDelay = GUARD_DELAY);

// Runs the command; throws "{what}: {err or out}" when it exits non-zero.
CommandResult execChecked(Transport& ssh, const std::string& cmd, double timeout, const std::string& what);

// Throws, before anything is changed, unless the file system of each path has
// room for the bytes given with it (plus a margin).
void requireFreeSpace(Transport& ssh, const std::vector<std::pair<std::string, std::size_t>>& needs);

// A shell command that copies `from` to `temp` beside `to`, checks the copy's
// SHA-256, flushes it and renames it over `to`; on any failure it removes the
// temporary file and exits non-zero. `to` is never anything but whole.
std::string installFileCommand(const std::string& from, const std::string& temp, const std::string& to,
                               const std::string& sha256Hex);

// Checks a file already on the tablet against a digest, then renames it over
// `to` after a flush; removes it and exits non-zero when it does not match.
std::string commitFileCommand(const std::string& temp, const std::string& to, const std::string& sha256Hex);

// Writes the bytes to `temp` by SFTP, checks them there and renames them over
// `path`, so `path` only ever holds a whole file. The two must lie on one
// writable file system. `what` leads the error message.
void writeFileWhole(Transport& ssh, const std::string& path, const std::string& temp, const std::string& data,
                    const std::string& what);

std::string sha256Hex(std::string_view data);

} // namespace keyferry
