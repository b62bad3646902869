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
    std::chrono::steady_clock::time_point end_;
};

// DeadlineExceeded (ssh_errors.h) is raised by a wait that passed its deadline.

struct ConnectOptions {
    std::string address;
    std::string password; // empty: keys and agent
    int port = 22;
    double timeout = 10;
    std::filesystem::path known_hosts;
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
    bool alive() const noexcept { return alive_.load(std::memory_order_acquire); }

    // Ends the session. Channels of this connection fail with "Not connected" afterwards.
    void close() noexcept;

    // Runs f(session) under the I/O lock. Throws NotConnectedError after close().
    template <class F> auto with_session(F&& f)
    {
        std::lock_guard guard(io_);
        if (closed_)
            throw_not_connected();
        struct Refresh {
            Connection& c;
            ~Refresh() { c.refresh_alive(); }
        } refresh{*this};
        return f(session_);
    }

    // Waits, without the I/O lock, until the socket has data or can take pending output.
    void wait(std::chrono::milliseconds slice);

private:
    explicit Connection(ssh_session session);
    void refresh_alive() noexcept; // under io_
    [[noreturn]] static void throw_not_connected();

    ssh_session session_;
    std::mutex io_;
    bool closed_ = false; // guarded by io_
    std::atomic<bool> alive_{true};
};

// The session layer's last error message. Call with the I/O lock held.
[[noreturn]] void throw_session_error(ssh_session session, const std::string& context = {});

// One session channel. Every libssh call takes the connection's I/O lock.
class ChannelIo {
public:
    explicit ChannelIo(std::shared_ptr<Connection> connection);
    ~ChannelIo();
    ChannelIo(const ChannelIo&) = delete;
    ChannelIo& operator=(const ChannelIo&) = delete;

    void open_session(const Deadline& deadline);
    // Records the command's exit status; call before request_exec.
    void watch_exit_status();
    void request_exec(const std::string& cmd, const Deadline& deadline);
    void request_pty_shell(const char* term, int cols, int rows, const Deadline& deadline);
    void request_subsystem(const char* name, const Deadline& deadline);

    // Moves what has arrived on stdout (and stderr, when given) into the
    // buffers, up to about `limit` bytes. Returns the number of bytes moved.
    std::size_t read_available(std::string& out, std::string* err = nullptr, std::size_t limit = SIZE_MAX);
    // Writes everything, waiting for the peer's window when it is full.
    void write_all(std::string_view data, const Deadline& deadline);

    // The peer sent EOF (and no unread data is left), or closed the channel.
    bool at_end();
    bool is_closed();
    std::optional<int> exit_status();

    // Waits one slice for the socket; DeadlineExceeded once the deadline has passed.
    void pause(const Deadline& deadline);
    void close() noexcept;

private:
    template <class Step> void until_ok(Step step, const Deadline& deadline);
    static void on_exit_status(ssh_session, ssh_channel, int status, void* self);

    static constexpr uint32_t SCRATCH_SIZE = 64 * 1024;

    std::shared_ptr<Connection> connection_;
    std::unique_ptr<char[]> scratch_; // left uninitialised: it is filled before every use
    ssh_channel channel_ = nullptr;
    ssh_channel_callbacks_struct callbacks_{};
    bool callbacks_set_ = false;
    std::optional<int> exit_status_; // written by libssh under the I/O lock
};

} // namespace keyferry
