#pragma once

// One authenticated libssh session and its channels.
//
// libssh sessions are not thread-safe, and every read on a session processes
// packets for all of its channels. So every libssh call made here runs under
// one short I/O lock, and nothing ever waits while holding it: waits poll the
// socket in slices of at most 100 ms with the lock released, so that another
// thread's channel keeps moving and is_connected() never blocks.

#include <libssh/callbacks.h>
#include <libssh/libssh.h>

#include "transport/ssh_errors.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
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
    void refreshAlive() noexcept; // under io_
    [[noreturn]] static void throwNotConnected();

    ssh_session m_session;
    std::mutex m_io;
    bool m_closed = false; // guarded by io_
    std::atomic<bool> m_alive{true};
};

// The session layer's last error message. Call with the I/O lock held.
[[noreturn]] void throwSessionError(ssh_session session, const std::string& context = {});

// One session channel. Every libssh call takes the connection's I/O lock.
class ChannelIo {
public:
    explicit ChannelIo(std::shared_ptr<Connection> connection);
    ~ChannelIo();
    ChannelIo(const ChannelIo&) = delete;
    ChannelIo& operator=(const ChannelIo&) = delete;

    void openSession(const Deadline& deadline);
    // Records the command's exit status; call before request_exec.
    void watchExitStatus();
    void requestExec(const std::string& cmd, const Deadline& deadline);
    void requestPtyShell(const char* term, int cols, int rows, const Deadline& deadline);
    void requestSubsystem(const char* name, const Deadline& deadline);

    // Moves what has arrived on stdout (and stderr, when given) into the
    // buffers, up to about `limit` bytes. Returns the number of bytes moved.
    std::size_t readAvailable(std::string& out, std::string* err = nullptr, std::size_t limit = SIZE_MAX);
    // Writes everything, waiting for the peer's window when it is full.
    void writeAll(std::string_view data, const Deadline& deadline);

    // The peer sent EOF (and no unread data is left), or closed the channel.
    bool atEnd();
    bool isClosed();
    std::optional<int> exitStatus();

    // Waits one slice for the socket; DeadlineExceeded once the deadline has passed.
    void pause(const Deadline& deadline);
    void close() noexcept;

private:
    template <class Step> void untilOk(Step step, const Deadline& deadline);
    static void onExitStatus(ssh_session, ssh_channel, int status, void* self);

    static constexpr uint32_t SCRATCH_SIZE = 64 * 1024;

    std::shared_ptr<Connection> m_connection;
    std::unique_ptr<char[]> m_scratch; // left uninitialised: it is filled before every use
    ssh_channel m_channel = nullptr;
    ssh_channel_callbacks_struct m_callbacks{};
    bool m_callbacksSet = false;
    std::optional<int> m_exitStatus; // written by libssh under the I/O lock
};

} // namespace keyferry
