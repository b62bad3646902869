#pragma once

// One authenticated libssh session and its channels.
//
// libssh sessions are not thread-safe, and every read on a session processes
// packets for all of its channels. So every libssh call made here runs under
// one short I/O lock, and nothing ever waits while holding it: waits poll the
// socket in slices of at most 100 ms with the lock released, so that another
// thread's channel keeps moving and isConnected() never blocks.

#include <libssh/callbacks.h>
#include <libssh/libssh.h>

#include "transport/ssh_errors.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace keyferry {

// A point in time after which a wait gives up.
class Deadline {
public:
    explicit Deadline(double seconds);

    bool expired() const;
    // How long the next wait may last: at most 100 ms, never past the deadline.
    std::chrono::milliseconds slice() const;

private:
    std::chrono::steady_clock::time_point m_end;
};

// DeadlineExceeded (ssh_errors.h) is raised by a wait that passed its deadline.

struct ConnectOptions {
    std::string address;
    std::string password; // empty: keys and agent
    int port = 22;
    double timeout = 10;
    std::filesystem::path knownHosts;
};

class Connection {
public:
    // Connects, checks the host key and logs in as root. Throws SshError or
    // HostKeyChangedError; nothing is kept on failure.
    static std::shared_ptr<Connection> open(const ConnectOptions& options);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Whether the transport still reports itself active; never waits.
    bool alive() const noexcept { return m_alive.load(std::memory_order_acquire); }

    // Ends the session. Channels of this connection fail with "Not connected" afterwards.
    void close() noexcept;

    // Learnt on the first transfer: the tablet runs no SFTP server, so files
    // travel through shell commands on this connection.
    bool sftpMissing() const noexcept { return m_sftpMissing.load(std::memory_order_acquire); }
    void setSftpMissing() noexcept { m_sftpMissing.store(true, std::memory_order_release); }

    // Runs f(session) under the I/O lock. Throws NotConnectedError after close().
    template <class F> auto withSession(F&& f)
    {
        std::lock_guard guard(m_io);
        if (m_closed)
            throwNotConnected();
        struct Refresh {
            Connection& c;
            ~Refresh() { c.refreshAlive(); }
        } refresh{*this};
        return f(m_session);
    }

    // Waits, without the I/O lock, until the socket has data or can take pending output.
    void wait(std::chrono::milliseconds slice);

private:
    explicit Connection(ssh_session session);
    // `hostKeys`: the host-key algorithms to offer, libssh's own when empty.
    // Sets `keyExchangeFailed` when the server ended the connection before
    // showing a key.
    static std::shared_ptr<Connection> open(const ConnectOptions& options, const std::string& hostKeys,
                                            bool& keyExchangeFailed);
    void refreshAlive() noexcept; // under io_
    [[noreturn]] static void throwNotConnected();

    ssh_session m_session;
    std::mutex m_io;
    bool m_closed = false; // guarded by io_
    std::atomic<bool> m_alive{true};
    std::atomic<bool> m_sftpMissing{false};
};

class ChannelIo;

// For tests that must act at one exact step: called on the opening thread
// once the server has confirmed a new channel, before anything is asked of
// it. An empty function removes it.
void setChannelOpenedHook(std::function<void(ChannelIo&)> hook);

// The session layer's last error message. Call with the I/O lock held.
[[noreturn]] void throwSessionError(ssh_session session, std::optional<FailureCode> context = {});

// One session channel. Every libssh call takes the connection's I/O lock.
class ChannelIo {
public:
    // `purpose` names what the channel is for in the log: "the command".
    ChannelIo(std::shared_ptr<Connection> connection, std::string purpose);
    ~ChannelIo();
    ChannelIo(const ChannelIo&) = delete;
    ChannelIo& operator=(const ChannelIo&) = delete;

    // The requests throw ChannelClosedError when the server has closed the
    // channel before the request was sent: then nothing was started.
    void openSession(const Deadline& deadline);
    // Records the command's exit status; call before requestExec.
    void watchExitStatus();
    void requestExec(const std::string& cmd, const Deadline& deadline);
    void requestPtyShell(const char* term, int cols, int rows, const Deadline& deadline);
    // SftpUnavailableError when the server refuses the subsystem.
    void requestSubsystem(const char* name, const Deadline& deadline);

    // Moves what has arrived on stdout (and stderr, when given) into the
    // buffers, up to about `limit` bytes. Returns the number of bytes moved.
    std::size_t readAvailable(std::string& out, std::string* err = nullptr, std::size_t limit = SIZE_MAX);
    // Writes as much as the peer's window takes now, without waiting.
    std::size_t writeSome(std::string_view data);
    // Writes everything, waiting for the peer's window when it is full.
    void writeAll(std::string_view data, const Deadline& deadline);
    // Tells the peer that nothing more will be written.
    void sendEof();

    // The peer sent EOF (and no unread data is left), or closed the channel.
    bool atEnd();
    bool isClosed();
    std::optional<int> exitStatus();

    // Sends EOF and waits until the server closes the channel itself, which
    // it does once the process behind it has ended; whatever still arrives
    // is dropped. Closing a channel under a running process instead, and
    // opening the next one at once, is what makes dropbear close that next
    // channel early. False when the deadline passed or the link failed first.
    bool finish(const Deadline& deadline) noexcept;

    // Waits one slice for the socket; DeadlineExceeded once the deadline has passed.
    void pause(const Deadline& deadline);
    void close() noexcept;

private:
    template <class Step> void untilOk(Step step, const Deadline& deadline, const char* request);
    [[noreturn]] void throwChannelError(ssh_session session, const char* request) const;
    void beforeRequest(const char* request);
    static void onExitStatus(ssh_session, ssh_channel, int status, void* self);

    static constexpr uint32_t SCRATCH_SIZE = 64 * 1024;

    std::shared_ptr<Connection> m_connection;
    const std::string m_purpose;
    bool m_opened = false;
    bool m_eofSent = false;
    std::unique_ptr<char[]> m_scratch; // left uninitialised: it is filled before every use
    ssh_channel m_channel = nullptr;
    ssh_channel_callbacks_struct m_callbacks{};
    bool m_callbacksSet = false;
    std::optional<int> m_exitStatus; // written by libssh under the I/O lock
};

} // namespace keyferry
