#pragma once

// Failures of the SSH session, by the kind callers act on. Each is a
// DeviceError: callers that do not care about the kind catch that.

#include "outcome/device_error.h"

#include <string>

namespace keyferry {

// No session is held (never connected, or disconnected).
class NotConnectedError : public DeviceError {
public:
    NotConnectedError()
        : DeviceError(FailureCode::NotConnected)
    {
    }
};

// A command outlived the time limit its caller gave.
class CommandTimeoutError : public DeviceError {
public:
    CommandTimeoutError(double timeout, const std::string& cmd)
        : DeviceError(FailureCode::CommandTimedOut, {formatSeconds(timeout), cmd})
    {
    }
};

// A wait passed its deadline. Each operation turns it into its own error; one
// that escapes still says what happened.
class DeadlineExceeded : public DeviceError {
public:
    DeadlineExceeded()
        : DeviceError(FailureCode::NoAnswerInTime)
    {
    }
};

// An error of the SSH or SFTP layer: refused login, lost link, missing file...
class SshError : public DeviceError {
public:
    using DeviceError::DeviceError;
};

// The link broke while a command or transfer was under way.
class LinkLostError : public SshError {
public:
    explicit LinkLostError(const std::string& detail)
        : SshError(FailureCode::LinkLost, {}, detail)
    {
    }
};

// The tablet's SSH server closed a new channel before anything was asked of
// it, so the command, shell or SFTP server meant for it never started.
// dropbear 2022.82 to 2024.85 does this to a channel opened while another
// channel's process ends; asking again on a new channel is safe.
class ChannelClosedError : public SshError {
public:
    ChannelClosedError()
        : SshError(FailureCode::ChannelClosedBeforeStart)
    {
    }
};

// The tablet's SSH server closed a new channel after its request was sent
// and before it answered: dropbear 2022.83 may still carry out a request that
// reaches a channel it has closed, so whether a command ran is unknown and it
// is never asked again. A shell, which is sent nothing before it answers, may
// be.
class ChannelClosedAfterRequestError : public SshError {
public:
    ChannelClosedAfterRequestError()
        : SshError(FailureCode::ChannelClosedAfterRequest)
    {
    }
};

// The tablet runs no SFTP server: its SSH server refused the subsystem, or
// the program it runs for it ended at once (a missing one: exit 127).
class SftpUnavailableError : public SshError {
public:
    explicit SftpUnavailableError(const std::string& detail)
        : SshError(FailureCode::NoSftpServer, {}, detail)
    {
    }
};

// The tablet presented a host key other than the one recorded for its address.
class HostKeyChangedError : public SshError {
public:
    HostKeyChangedError(std::string host, std::string type, std::string base64, std::string newFingerprint);

    const std::string address;
    const std::string keyType;
    const std::string keyBase64;
    // SHA256 fingerprint of the new key, in the form OpenSSH prints it.
    const std::string fingerprint;
};

} // namespace keyferry
