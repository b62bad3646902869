#pragma once

// What device work reports, as codes with their arguments rather than
// sentences: a failure it throws and a step it tells of. The window gives each
// code its one sentence, in the user's language; the arguments (a path, a
// size, a layout) fill its blanks, and what the tablet itself said (a
// command's output, bluetoothd's error) is shown after it as it is.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace keyferry {

// Each failure, with the arguments it carries in order and, in brackets,
// whether the tablet's own words may follow.
#define KEYFERRY_FAILURES(X)                                                                                 \
    /* The link. */                                                                                          \
    X(NotConnected)              /* */                                                                       \
    X(NoAnswerInTime)            /* */                                                                       \
    X(CommandTimedOut)           /* seconds, command */                                                      \
    X(LinkLost)                  /* [libssh's words] */                                                      \
    X(SessionNotCreated)         /* */                                                                       \
    X(ConnectFailed)             /* address [libssh's words] */                                              \
    X(SessionFailed)             /* [libssh's words] */                                                      \
    X(NoHostKey)                 /* [libssh's words] */                                                      \
    X(HostKeyUnreadable)         /* */                                                                       \
    X(HostKeyChanged)            /* fingerprint */                                                           \
    X(PasswordRefused)           /* [libssh's words] */                                                      \
    X(NoKeyAccepted)             /* [libssh's words] */                                                      \
    X(ChannelNotCreated)         /* [libssh's words] */                                                      \
    X(ChannelRequestRefused)     /* [libssh's words] */                                                      \
    X(ChannelClosed)             /* [libssh's words] */                                                      \
    X(ChannelFailed)             /* [libssh's words] */                                                      \
    X(ChannelClosedBeforeStart)  /* */                                                                       \
    X(ChannelClosedAfterRequest) /* */                                                                       \
    X(ExitStatusUnwatched)       /* [libssh's words] */                                                      \
    X(NoSftpServer)              /* [the tablet's words] */                                                  \
    X(SftpMalformed)             /* */                                                                       \
    X(SftpClosed)                /* [the tablet's words] */                                                  \
    X(SftpNotAnswering)          /* */                                                                       \
    X(SftpUnexpected)            /* path */                                                                  \
    X(SftpStatus)                /* path [the server's status] */                                            \
    X(SftpNoHandle)              /* path */                                                                  \
    X(SftpUnasked)               /* */                                                                       \
    X(SftpTooMuchData)           /* */                                                                       \
    X(FileChangedWhileRead)      /* path */                                                                  \
    X(TerminalStalled)           /* */                                                                       \
    X(TerminalNotOpened)         /* */                                                                       \
    X(RemoteWriteFailed)         /* path [the tablet's words] */                                             \
    X(RemoteCopyIncomplete)      /* path */                                                                  \
    X(RemotePutFailed)           /* path [the tablet's words] */                                             \
    X(RemoteWriteExit)           /* path, exit status [the tablet's words] */                                \
    X(RemoteReadFailed)          /* path [the tablet's words] */                                             \
    X(WriteStalled)              /* path */                                                                  \
    X(ReadStalled)               /* path */                                                                  \
    X(RemoteFolderNotCreated)    /* path [the tablet's words] */                                             \
    X(LocalReadFailed)           /* path [the system's words] */                                             \
    X(LocalWriteFailed)          /* path [the system's words] */                                             \
    X(LocalFolderNotCreated)     /* path [the system's words] */                                             \
    X(SettingsNotMovedAside)     /* path [the system's words] */                                             \
    /* Safety. */                                                                                            \
    X(GuardNotStarted)     /* */                                                                             \
    X(NotBackAsExpected)   /* seconds, then what is wrong: "interface", "library", "root" or a path */       \
    X(FreeSpaceUnreadable) /* path */                                                                        \
    X(NotEnoughSpace)      /* path, KB needed, KB free */                                                    \
    X(RootNotWritable)     /* [the tablet's words] */                                                        \
    X(RootNotReadOnly)     /* [the tablet's words] */                                                        \
    /* The keyboard. */                                                                                      \
    X(KeyboardNoAnswer)     /* */                                                                            \
    X(CodeRefused)          /* */                                                                            \
    X(PairingCanceled)      /* */                                                                            \
    X(PairingRejected)      /* */                                                                            \
    X(PasskeyNotTyped)      /* */                                                                            \
    X(BluetoothOff)         /* */                                                                            \
    X(NoBluetooth)          /* */                                                                            \
    X(BluetoothBusy)        /* */                                                                            \
    X(KeyboardNotFound)     /* */                                                                            \
    X(PairingTimedOut)      /* seconds */                                                                    \
    X(KeyboardNotRemoved)   /* bluetoothd's error */                                                         \
    X(PairingFailed)        /* bluetoothd's error */                                                         \
    X(PairCommandFailed)    /* [bluetoothctl's words] */                                                     \
    X(TrustFailed)          /* [bluetoothctl's words] */                                                     \
    X(ConnectCommandFailed) /* [bluetoothctl's words] */                                                     \
    X(PairedNotConnected)   /* */                                                                            \
    /* The reconnect service. */                                                                             \
    X(KeyboardNotSaved)     /* [the tablet's words] */                                                       \
    X(ScriptNotInstalled)   /* [the tablet's words] */                                                       \
    X(UnitNotSent)          /* [the tablet's words] */                                                       \
    X(UnitNotInstalled)     /* [the tablet's words] */                                                       \
    X(BootFolderNotCreated) /* [the tablet's words] */                                                       \
    X(ServiceNotEnabled)    /* [the tablet's words] */                                                       \
    X(UnitNotRemoved)       /* [the tablet's words] */                                                       \
    X(ServiceNotDisabled)   /* [the tablet's words] */                                                       \
    X(ServiceNotStarted)    /* [systemctl's words] */                                                        \
    /* The keyboard language. */                                                                             \
    X(UnknownLayout)        /* layout */                                                                     \
    X(LibraryTooShort)      /* size in bytes */                                                              \
    X(FirmwareNotSupported) /* what is wrong with the library */                                             \
    X(NoStockCopy)          /* layout the library holds */                                                   \
    X(RecordUnreadable)     /* [the tablet's words] */                                                       \
    X(RecordNotSaved)       /* [the tablet's words] */                                                       \
    X(LibraryNotBeside)     /* [the tablet's words] */                                                       \
    X(LibraryNotInPlace)    /* [the tablet's words] */                                                       \
    X(LibraryIncomplete)    /* [the tablet's words] */                                                       \
    X(InterfaceNotStarted)  /* [the tablet's words] */                                                       \
    X(LayoutNotRecorded)    /* [the tablet's words] */                                                       \
    X(RecordNotUpdated)     /* [the tablet's words] */                                                       \
    X(LayoutNotForgotten)   /* [the tablet's words] */                                                       \
    X(LanguageBusy)         /* */                                                                            \
    X(LanguageLockFailed)   /* [the tablet's words] */                                                       \
    /* The on-device app. */                                                                                 \
    X(AppSourceMissing)          /* folder */                                                                \
    X(AppFileMissing)            /* path */                                                                  \
    X(EntwareNotInstalled)       /* [the tablet's words] */                                                  \
    X(PythonNotInstalled)        /* [the tablet's words] */                                                  \
    X(VellumNotInstalled)        /* [the tablet's words] */                                                  \
    X(XoviNotInstalled)          /* [the tablet's words] */                                                  \
    X(AppLoadNotInstalled)       /* [the tablet's words] */                                                  \
    X(FirmwareTooNewForXovi)     /* firmware version */                                                      \
    X(PersistentWriteRefused)    /* file, the setting it would have held */                                  \
    X(FileNotPrepared)           /* file name [the tablet's words] */                                        \
    X(FileNotInstalled)          /* path [the tablet's words] */                                             \
    X(FileNotRemoved)            /* path [the tablet's words] */                                             \
    X(AppNotPrepared)            /* [the tablet's words] */                                                  \
    X(AppIncomplete)             /* [the tablet's words] */                                                  \
    X(AppNotInPlace)             /* [the tablet's words] */                                                  \
    X(InstallNotRecorded)        /* [the tablet's words] */                                                  \
    X(AutostartNotExecutable)    /* [the tablet's words] */                                                  \
    X(AutostartFolderNotCreated) /* [the tablet's words] */                                                  \
    X(AutostartNotEnabled)       /* [the tablet's words] */                                                  \
    X(AppNotRemoved)             /* [the tablet's words] */                                                  \
    X(RebuildFailed)             /* */                                                                       \
    X(NotActivated)              /* */                                                                       \
    X(RemovedXoviStillLoaded)    /* */                                                                       \
    X(RemovedInterfaceDown)      /* seconds */                                                               \
    /* The program itself. */                                                                                \
    X(OtherTaskRunning) /* */                                                                                \
    X(Unexpected)       /* [what went wrong, in the program's words] */

// Each step a long piece of device work tells of, with its arguments.
#define KEYFERRY_STATUSES(X)                                                                                 \
    X(ReadingLibrary)                                                                                        \
    X(KeepingStockTable)                                                                                     \
    X(Patching) /* layout */                                                                                 \
    X(RestartingDisplay)                                                                                     \
    X(LayoutApplied)                                                                                         \
    X(WaitingForLanguageLock)                                                                                \
    X(CheckingPrerequisites)                                                                                 \
    X(InstallingEntware)                                                                                     \
    X(InstallingPython)                                                                                      \
    X(InstallingVellum)                                                                                      \
    X(InstallingXovi)                                                                                        \
    X(InstallingAppLoad)                                                                                     \
    X(UpdatingComponents)                                                                                    \
    X(RestoringModifications)                                                                                \
    X(UploadingAppFiles)                                                                                     \
    X(InstallingCrashProtection)                                                                             \
    X(SettingUpAutostart)                                                                                    \
    X(RebuildingResources)                                                                                   \
    X(RebuildingResourcesAgain)                                                                              \
    X(ActivatingApp)                                                                                         \
    X(InstallComplete)                                                                                       \
    X(RemovingAppFiles)                                                                                      \
    X(RemovingCrashProtection)                                                                               \
    X(RemovingAutostart)                                                                                     \
    X(RestartingInterface)                                                                                   \
    X(UninstallComplete)                                                                                     \
    X(CompatibilityUnconfirmed) /* firmware version */

enum class FailureCode {
#define KEYFERRY_ENUMERATOR(name) name,
    KEYFERRY_FAILURES(KEYFERRY_ENUMERATOR)
};

enum class StatusCode {
    KEYFERRY_STATUSES(KEYFERRY_ENUMERATOR)
#undef KEYFERRY_ENUMERATOR
};

// The code's name as written above, for logs and tests.
const char* codeName(FailureCode code);
const char* codeName(StatusCode code);

// A failure: its code, the arguments that fill its sentence, and what the
// tablet (or a library) said about it, shown after the sentence as it is.
struct Failure {
    FailureCode code = FailureCode::Unexpected;
    std::vector<std::string> args;
    std::string detail;

    bool operator==(const Failure&) const = default;
};

// A step under way or done.
struct Status {
    StatusCode code = StatusCode::ReadingLibrary;
    std::vector<std::string> args;

    bool operator==(const Status&) const = default;
};

// The failure of device work. what() names the code and its arguments for the
// log; the window words it.
class DeviceError : public std::runtime_error {
public:
    explicit DeviceError(Failure failure);
    DeviceError(FailureCode code, std::vector<std::string> args = {}, std::string detail = {});

    const Failure& failure() const { return m_failure; }
    FailureCode code() const { return m_failure.code; }

private:
    Failure m_failure;
};

// How a command's failure reads: its stderr, else its stdout, trimmed; the
// exit code when it said nothing.
std::string commandDetail(int exitCode, const std::string& out, const std::string& err);

// Formats a number of seconds the way the caller wrote it: 30, 0.5.
std::string formatSeconds(double seconds);

} // namespace keyferry
