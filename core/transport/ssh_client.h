#pragma once

// The program's one SSH-2 session to the tablet, logged in as root.
//
// A command lock serialises connecting, commands and file transfers, so one
// runs at a time and a command's time limit counts from its start. The
// connection itself is read and replaced under a guard of its own, so that
// is_connected() and open_channel() never wait behind a running command.

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace keyferry {

class Connection;
class ChannelIo;

// What a remote command left behind. Both texts are UTF-8; bytes that were
// not valid UTF-8 have become U+FFFD.
struct CommandResult {
    std::string out;
    std::string err;
    int exitCode = 0;
};

// An interactive shell on a pseudo-terminal, owned and used by one thread.
class Channel {
public:
    ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    // Sends the whole text.
    void send(std::string_view text);
    // Up to max_bytes of what has arrived, waiting for something to arrive;
    // empty once the far end has closed.
    std::string recv(std::size_t maxBytes);
    // Waits at most `seconds` until recv() would return at once.
    bool waitReadable(double seconds);
    void close();

private:
    friend class SSHClient;
    explicit Channel(std::unique_ptr<ChannelIo> io);

    std::unique_ptr<ChannelIo> m_io;
    std::string m_pending;
};

class SSHClient {
public:
    // known_hosts_file: where the tablets' host keys are recorded (OpenSSH's line format).
    explicit SSHClient(std::filesystem::path knownHostsFile);
    ~SSHClient();
    SSHClient(const SSHClient&) = delete;
    SSHClient& operator=(const SSHClient&) = delete;

    bool isConnected() const;

    // Closes any current session, then connects to ip:port as root: with the
    // password only when one is given, else with the user's keys and agent.
    void connect(const std::string& ip, const std::string& password, int port = 22, double timeout = 10);
    void disconnect();
    // For a caller that already holds the command lock.
    void disconnectUnlocked();
    // Ends the session at once, without waiting for the command lock: a
    // command or transfer that is running fails within a fraction of a second
    // with "Not connected". For leaving the program while work is under way.
    void abort();

    // Runs one command (no terminal, nothing on its stdin) and waits for it
    // to exit; CommandTimeoutError when it outlives `timeout` seconds.
    CommandResult exec(const std::string& cmd, double timeout = 30);

    void upload(const std::filesystem::path& localPath, const std::string& remotePath);
    void uploadString(const std::string& content, const std::string& remotePath);
    void uploadBytes(std::string_view data, const std::string& remotePath);
    std::string downloadBytes(const std::string& remotePath);

    // A new interactive shell channel (terminal "dumb", 200 x 50), outside the command lock.
    std::unique_ptr<Channel> openChannel();

    // Forgets the recorded host key of an address, so that the next
    // connection records the key the tablet presents then.
    bool forgetHostKey(const std::string& ip);
    const std::filesystem::path& knownHostsFile() const { return m_knownHostsFile; }

private:
    std::shared_ptr<Connection> current() const;
    std::shared_ptr<Connection> requireConnection() const;

    const std::filesystem::path m_knownHostsFile;
    std::mutex m_lock; // the command lock; waited for without limit
    mutable std::mutex m_connectionGuard;
    std::shared_ptr<Connection> m_connection; // guarded by connection_guard_
};

// Decodes bytes as UTF-8, replacing invalid sequences with U+FFFD.
std::string decodeUtf8Lossy(std::string bytes);

} // namespace keyferry
