#pragma once

// What the device logic needs of its link to the tablet: commands with their
// exit codes, whole-file transfers, an interactive terminal, and a way to
// keep other threads' commands out while steps must follow each other.
// SSHClient is the real link; tests may stand in for it.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace keyferry {

// What a remote command left behind. Both texts are UTF-8; bytes that were
// not valid UTF-8 have become U+FFFD.
struct CommandResult {
    std::string out;
    std::string err;
    int exitCode = 0;
};

// An interactive shell on a pseudo-terminal, owned and used by one thread.
class Terminal {
public:
    virtual ~Terminal() = default;
    // Sends the whole text.
    virtual void send(std::string_view text) = 0;
    // Up to maxBytes of what has arrived; empty once the far end has closed.
    virtual std::string recv(std::size_t maxBytes) = 0;
    // Waits at most `seconds` until recv() would return at once.
    virtual bool waitReadable(double seconds) = 0;
    virtual void close() = 0;
};

class Transport {
public:
    virtual ~Transport() = default;

    // Opens the link to the tablet at ip:port as root, closing one that is
    // open: with the password when one is given, else with the user's keys.
    virtual void connect(const std::string& ip, const std::string& password, int port = 22,
                         double timeout = 10) = 0;
    // Closes the link at once, without waiting for a running command, which
    // then fails within a moment with "Not connected".
    virtual void abort() = 0;
    // Records exactly this host key for the address, replacing the one on
    // record: for a key the user was shown and accepted.
    virtual void trustHostKey(const std::string& ip, const std::string& keyType,
                              const std::string& keyBase64) = 0;
    // Forgets the host key recorded for the address, so that the next
    // connection records the key the tablet presents then. Returns whether
    // one was recorded.
    virtual bool forgetHostKey(const std::string& ip) = 0;
    // Never waits behind a running command.
    virtual bool isConnected() const = 0;
    // Runs one command (no terminal, nothing on its stdin) and waits for it
    // to exit; CommandTimeoutError when it outlives `timeout` seconds, which
    // count from the command's start.
    virtual CommandResult exec(const std::string& cmd, double timeout = 30) = 0;
    virtual void uploadBytes(std::string_view data, const std::string& remotePath) = 0;
    virtual std::string downloadBytes(const std::string& remotePath) = 0;
    // A new interactive shell, beside the commands: it never waits for them.
    virtual std::unique_ptr<Terminal> openTerminal() = 0;
    // While the returned lock is held, every other thread's commands and
    // transfers wait; this thread's own go on. For steps that must follow
    // each other with nothing in between, such as those a tablet guard covers.
    [[nodiscard]] virtual std::unique_lock<std::recursive_mutex> exclusive() = 0;

    void uploadString(const std::string& content, const std::string& remotePath)
    {
        uploadBytes(content, remotePath);
    }
    // Sends a file of this computer.
    void upload(const std::filesystem::path& localPath, const std::string& remotePath);
};

// Decodes bytes as UTF-8, replacing invalid sequences with U+FFFD.
std::string decodeUtf8Lossy(std::string bytes);

} // namespace keyferry
