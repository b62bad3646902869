#pragma once

// One lock on the tablet for every change of its display library: a switch of
// the keyboard language and a restore of the stock library, whether the
// desktop program or the on-device app (nativeapp/backend/layout_patcher.py)
// makes it. Two such changes must never interleave: the second could take the
// first one's patched library for the stock one.
//
// The lock is a file in /tmp (gone at the next boot) holding the process id
// and start time (field 22 of /proc/PID/stat) of the process that holds it;
// it is created whole by a hard link, which fails when the file is there. A
// lock whose process has ended is stale and is taken over. The app's holder
// is its own task process. The desktop's is a `sleep` it starts on the tablet
// for LANGUAGE_LOCK_LEASE seconds: should the link drop, the lock ends with
// that process, never with the desktop's word.

#include "safety/status_callback.h"

#include <stdexcept>
#include <string>

namespace keyferry {

class Transport;

inline constexpr const char* LANGUAGE_LOCK_PATH = "/tmp/keyferry-language.lock";
// How long a change waits for another one under way before it gives up.
inline constexpr double LANGUAGE_LOCK_WAIT = 120;
// The life of the desktop's holder: well beyond the longest switch, whose
// dark period alone is bounded by the tablet guard's delay.
inline constexpr int LANGUAGE_LOCK_LEASE = 600;

// Another change of the display library held the lock for the whole wait.
class LanguageBusyError : public DeviceError {
public:
    LanguageBusyError()
        : DeviceError(FailureCode::LanguageBusy)
    {
    }
};

class LanguageLock {
public:
    // Takes the lock, waiting at most `wait` seconds while another holder
    // lives (saying so once through status); LanguageBusyError after that.
    // A lock that a holder this program started left behind (a link that
    // dropped mid-way) is taken over at once.
    explicit LanguageLock(Transport& ssh, const StatusCallback& status = {},
                          double wait = LANGUAGE_LOCK_WAIT);
    // Lets go when release() was not called, without a word should that fail.
    ~LanguageLock();
    LanguageLock(const LanguageLock&) = delete;
    LanguageLock& operator=(const LanguageLock&) = delete;

    // Lets go of the lock; throws when the tablet could not be told.
    void release();

private:
    Transport& m_ssh;
    std::string m_holder; // "PID STARTTIME" of the holder on the tablet
    bool m_released = false;
};

} // namespace keyferry
