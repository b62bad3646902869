#pragma once

// Failures of the SSH session. Every one carries a message meant for the user;
// callers that do not care about the kind catch std::exception.

#include <stdexcept>
#include <string>

namespace keyferry {

// No session is held (never connected, or disconnected).
class NotConnectedError : public std::runtime_error {
public:
    NotConnectedError()
        : std::runtime_error("Not connected")
    {
    }
};

// A command outlived the time limit its caller gave.
class CommandTimeoutError : public std::runtime_error {
public:
    CommandTimeoutError(double timeout, const std::string& cmd);
};

// A wait passed its deadline. Each operation turns it into its own error; one
// that escapes still carries a message the user can read.
class DeadlineExceeded : public std::runtime_error {
public:
    DeadlineExceeded()
        : std::runtime_error("The Move did not answer in time")
    {
    }
};

// An error of the SSH or SFTP layer: refused login, lost link, missing file...
class SshError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The link broke while a command or transfer was under way.
class LinkLostError : public SshError {
public:
    explicit LinkLostError(const std::string& detail)
        : SshError("The connection to the Move was lost.\n" + detail)
    {
    }
};

// The tablet's SSH server closed a new channel before anything was asked of
// it, so the command, shell or SFTP server meant for it never started.
// dropbear 2022.82 to 2024.85 does this to a channel opened while another
// channel's process ends; asking again on a new channel is safe.
class ChannelClosedError : public SshError {
public:
    explicit ChannelClosedError(const std::string& what)
        : SshError("The Move closed the channel before " + what + " could start.")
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
    explicit ChannelClosedAfterRequestError(const std::string& what)
        : SshError("The Move closed the channel before it said whether " + what + " started.")
    {
    }
};

// The tablet runs no SFTP server: its SSH server refused the subsystem, or
// the program it runs for it ended at once (a missing one: exit 127).
class SftpUnavailableError : public SshError {
public:
    explicit SftpUnavailableError(const std::string& detail)
        : SshError("The Move has no SFTP server" + (detail.empty() ? std::string(".") : ": " + detail))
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

// Formats a number of seconds the way the caller wrote it: 30, 0.5.
std::string formatSeconds(double seconds);

} // namespace keyferry
