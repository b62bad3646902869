#include "language/language_lock.h"

#include "transport/transport.h"

#include <QLoggingCategory>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

namespace keyferry {

namespace {

Q_LOGGING_CATEGORY(lcLock, "keyferry.lock")

constexpr double STEP_LIMIT = 10;

// The start time of a process (field 22 of /proc/PID/stat; the fields after
// the name, which ends with the last ") ", begin at field 3). Nothing for a
// process that is gone.
const std::string STARTED =
    "started() { s=; read -r s </proc/\"$1\"/stat 2>/dev/null || return 1; s=${s##*) }; set -- $s; "
    "[ $# -ge 20 ] || return 1; shift 19; printf %s \"$1\"; }; ";

std::string lockVariable()
{
    return std::string("L=") + LANGUAGE_LOCK_PATH + "; ";
}

// One attempt. Prints "KF_LOCKED PID START" with the new holder, "KF_HELD PID
// START" with a holder that lives, or "KF_STALE" after taking a stale lock
// away (the next attempt may then get it). A stale lock is renamed away first,
// so that of two takers only one removes it; one that turns out not to be
// the lock judged stale is put back.
std::string takeCommand()
{
    const std::string lease = std::to_string(LANGUAGE_LOCK_LEASE);
    return lockVariable() + STARTED +
           // The holder ignores the hang-up of the session that starts it.
           "(trap '' HUP; exec sleep " + lease +
           ") </dev/null >/dev/null 2>&1 & H=$!; S=$(started $H); "
           "printf '%s %s\\n' $H \"$S\" >$L.$H; "
           "if [ -n \"$S\" ] && ln $L.$H $L 2>/dev/null; then rm -f $L.$H; echo \"KF_LOCKED $H $S\"; exit 0; "
           "fi; "
           "rm -f $L.$H; kill $H 2>/dev/null; "
           "P=; PS=; read -r P PS <$L 2>/dev/null; "
           "if [ -n \"$P\" ] && [ -n \"$PS\" ] && [ \"$(started \"$P\")\" = \"$PS\" ]; then "
           "echo \"KF_HELD $P $PS\"; exit 0; fi; "
           "if mv $L $L.stale.$$ 2>/dev/null; then Q=; QS=; read -r Q QS <$L.stale.$$ 2>/dev/null; "
           "[ \"$Q $QS\" = \"$P $PS\" ] || ln $L.stale.$$ $L 2>/dev/null; rm -f $L.stale.$$; fi; "
           "echo KF_STALE";
}

// Removes the lock when `holder` holds it, and ends the holder, unless its
// process id has gone to another process since.
std::string releaseCommand(const std::string& holder)
{
    const std::string pid = holder.substr(0, holder.find(' '));
    const std::string start = holder.substr(holder.find(' ') + 1);
    return lockVariable() + STARTED + "P=; PS=; read -r P PS <$L 2>/dev/null; if [ \"$P $PS\" = \"" + holder +
           "\" ]; then rm -f $L; fi; [ \"$(started " + pid + ")\" = " + start + " ] && kill " + pid +
           " 2>/dev/null; true";
}

// Holders this program started that have not been let go of: should one
// still hold the lock when this program takes it again, the change it
// guarded has ended (changes run one at a time here) and its link dropped.
std::mutex& holdersMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::set<std::string>& ourHolders()
{
    static std::set<std::string> holders;
    return holders;
}

bool isOurs(const std::string& holder)
{
    std::lock_guard lock(holdersMutex());
    return ourHolders().contains(holder);
}

void remember(const std::string& holder, bool held)
{
    std::lock_guard lock(holdersMutex());
    if (held)
        ourHolders().insert(holder);
    else
        ourHolders().erase(holder);
}

// "PID START" after the marker, when both are numbers: only such text goes
// into a command line.
std::string holderAfter(const std::string& out, const std::string& marker)
{
    const auto at = out.find(marker + " ");
    if (at == std::string::npos)
        return {};
    std::istringstream in(out.substr(at + marker.size() + 1));
    std::string pid, start;
    in >> pid >> start;
    const auto digits = [](const std::string& t) {
        return !t.empty() && t.size() <= 20 &&
               std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return digits(pid) && digits(start) ? pid + " " + start : std::string();
}

} // namespace

LanguageLock::LanguageLock(Transport& ssh, const StatusCallback& status, double wait)
    : m_ssh(ssh)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wait);
    bool said = false;
    // A stale lock is gone after one attempt, or taken by another taker; a
    // tablet where it keeps coming back (a /tmp that takes no new file) must
    // not keep this loop going.
    int staleInARow = 0;
    for (;;) {
        const std::string out = m_ssh.exec(takeCommand(), STEP_LIMIT).out;
        if (const std::string holder = holderAfter(out, "KF_LOCKED"); !holder.empty()) {
            m_holder = holder;
            remember(m_holder, true);
            return;
        }
        if (out.find("KF_STALE") != std::string::npos) {
            if (++staleInARow > 3)
                throw DeviceError(FailureCode::LanguageLockFailed, {}, out);
            continue;
        }
        staleInARow = 0;
        const std::string other = holderAfter(out, "KF_HELD");
        if (other.empty())
            throw DeviceError(FailureCode::LanguageLockFailed, {}, out);
        if (isOurs(other)) {
            qCInfo(lcLock) << "Taking over a language lock this program left behind";
            m_ssh.exec(releaseCommand(other), STEP_LIMIT);
            remember(other, false);
            continue;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            throw LanguageBusyError();
        if (!said && status) {
            status({StatusCode::WaitingForLanguageLock, {}});
            said = true;
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
}

LanguageLock::~LanguageLock()
{
    if (m_released)
        return;
    try {
        release();
    } catch (const std::exception& e) {
        // Still ours: the next change from here takes it over.
        qCWarning(lcLock) << "The language lock was not let go of:" << e.what();
    }
}

void LanguageLock::release()
{
    m_ssh.exec(releaseCommand(m_holder), STEP_LIMIT);
    m_released = true;
    remember(m_holder, false);
}

} // namespace keyferry
