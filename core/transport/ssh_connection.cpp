#include "transport/ssh_connection.h"

#include "transport/known_hosts.h"
#include "transport/ssh_errors.h"

#include <QDir>
#include <QLoggingCategory>

#include <algorithm>

#ifdef _WIN32
#include <winsock2.h>
#else
#include <poll.h>
#endif

namespace keyferry {

namespace {

Q_LOGGING_CATEGORY(lcSsh, "keyferry.ssh")

constexpr std::chrono::milliseconds MAX_SLICE{100};

// Frees what libssh hands out with malloc-like ownership.
struct SessionDeleter {
    void operator()(ssh_session s) const
    {
        ssh_disconnect(s);
        ssh_free(s);
    }
};
using SessionPtr = std::unique_ptr<ssh_session_struct, SessionDeleter>;

struct KeyDeleter {
    void operator()(ssh_key k) const { ssh_key_free(k); }
};
using KeyPtr = std::unique_ptr<ssh_key_struct, KeyDeleter>;

template <class T> void set_option(ssh_session s, ssh_options_e option, const T* value)
{
    if (ssh_options_set(s, option, value) != SSH_OK)
        throw_session_error(s, "Invalid SSH option");
}

// The host-key algorithms that make the tablet present the recorded key type;
// without this libssh may negotiate another of the tablet's keys.
std::string algorithms_for(const std::string& key_type)
{
    if (key_type == "ssh-rsa")
        return "rsa-sha2-512,rsa-sha2-256";
    return key_type;
}

known_hosts::HostKey server_key(ssh_session s, std::string& fingerprint)
{
    ssh_key raw = nullptr;
    if (ssh_get_server_publickey(s, &raw) != SSH_OK)
        throw_session_error(s, "The tablet sent no host key");
    KeyPtr key(raw);

    char* b64 = nullptr;
    if (ssh_pki_export_pubkey_base64(key.get(), &b64) != SSH_OK)
        throw SshError("Could not read the tablet's host key");
    known_hosts::HostKey result{ssh_key_type_to_char(ssh_key_type(key.get())), b64};
    ssh_string_free_char(b64);

    unsigned char* hash = nullptr;
    size_t hash_len = 0;
    if (ssh_get_publickey_hash(key.get(), SSH_PUBLICKEY_HASH_SHA256, &hash, &hash_len) == SSH_OK) {
        char* text = ssh_get_fingerprint_hash(SSH_PUBLICKEY_HASH_SHA256, hash, hash_len);
        if (text) {
            fingerprint = text;
            ssh_string_free_char(text);
        }
        ssh_clean_pubkey_hash(&hash);
    }
    return result;
}

void check_host_key(ssh_session s, const ConnectOptions& options)
{
    std::string fingerprint;
    const auto presented = server_key(s, fingerprint);
    const auto recorded = known_hosts::lookup(options.known_hosts, options.address);
    if (!recorded) {
        qCInfo(lcSsh) << "Recording the host key of" << QString::fromStdString(options.address);
        known_hosts::remember(options.known_hosts, options.address, presented);
        return;
    }
    if (*recorded != presented)
        throw HostKeyChangedError(options.address, presented.type, presented.base64, fingerprint);
}

void authenticate(ssh_session s, const std::string& password)
{
    if (!password.empty()) {
        if (ssh_userauth_password(s, nullptr, password.c_str()) != SSH_AUTH_SUCCESS)
            throw_session_error(s, "The tablet refused the password");
        return;
    }
    if (ssh_userauth_publickey_auto(s, nullptr, nullptr) != SSH_AUTH_SUCCESS)
        throw_session_error(s, "No SSH key was accepted; enter the tablet's password");
}

} // namespace

// --- Deadline ---------------------------------------------------------------

Deadline::Deadline(double seconds)
    : end_(std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                  std::chrono::duration<double>(std::max(0.0, seconds))))
{
}

bool Deadline::expired() const
{
    return std::chrono::steady_clock::now() >= end_;
}

std::chrono::milliseconds Deadline::slice() const
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end_ - std::chrono::steady_clock::now());
    return std::clamp(left, std::chrono::milliseconds(0), MAX_SLICE);
}

// --- Connection -------------------------------------------------------------

void throw_session_error(ssh_session session, const std::string& context)
{
    std::string detail = ssh_get_error(session);
    const bool link_lost =
        ssh_is_connected(session) == 0 || (ssh_get_status(session) & (SSH_CLOSED | SSH_CLOSED_ERROR)) != 0;
    if (link_lost && context.empty())
        throw SshError("The connection to the Move was lost.\n" + detail);
    if (context.empty())
        throw SshError(detail.empty() ? "SSH error" : detail);
    throw SshError(detail.empty() ? context : context + ".\n" + detail);
}

void Connection::throw_not_connected()
{
    throw NotConnectedError();
}

std::shared_ptr<Connection> Connection::open(const ConnectOptions& options)
{
    SessionPtr session(ssh_new());
    if (!session)
        throw SshError("Could not create an SSH session");
    ssh_session s = session.get();

    const bool no = false;
    const int yes_int = 1;
    const long seconds = static_cast<long>(options.timeout);
    const long usec = static_cast<long>((options.timeout - static_cast<double>(seconds)) * 1e6);
    const std::string known_hosts_file = options.known_hosts.string();
    // Key files are looked for in the same home folder as the settings.
    const std::string ssh_dir = (QDir::homePath() + QStringLiteral("/.ssh")).toStdString();

    // Nothing of the user's own OpenSSH set-up may change where or how we connect.
    set_option(s, SSH_OPTIONS_PROCESS_CONFIG, &no);
    set_option(s, SSH_OPTIONS_HOST, options.address.c_str());
    set_option(s, SSH_OPTIONS_PORT, &options.port);
    set_option(s, SSH_OPTIONS_USER, "root");
    set_option(s, SSH_OPTIONS_TIMEOUT, &seconds);
    set_option(s, SSH_OPTIONS_TIMEOUT_USEC, &usec);
    set_option(s, SSH_OPTIONS_KNOWNHOSTS, known_hosts_file.c_str());
    set_option(s, SSH_OPTIONS_GLOBAL_KNOWNHOSTS, known_hosts_file.c_str());
    set_option(s, SSH_OPTIONS_PUBKEY_AUTH, &yes_int);
    set_option(s, SSH_OPTIONS_SSH_DIR, ssh_dir.c_str());
    // Commands are short request-answer exchanges: Nagle's delay would dominate them.
    set_option(s, SSH_OPTIONS_NODELAY, &yes_int);
    if (const auto recorded = known_hosts::lookup(options.known_hosts, options.address))
        set_option(s, SSH_OPTIONS_HOSTKEYS, algorithms_for(recorded->type).c_str());

    if (ssh_connect(s) != SSH_OK)
        throw SshError(ssh_get_error(s));
    check_host_key(s, options);
    authenticate(s, options.password);

    ssh_set_blocking(s, 0);
    qCInfo(lcSsh) << "Connected to" << QString::fromStdString(options.address);
    return std::shared_ptr<Connection>(new Connection(session.release()));
}

Connection::Connection(ssh_session session)
    : session_(session)
{
}

Connection::~Connection()
{
    close();
    ssh_free(session_);
}

void Connection::close() noexcept
{
    std::lock_guard guard(io_);
    if (closed_)
        return;
    closed_ = true;
    alive_.store(false, std::memory_order_release);
    ssh_disconnect(session_);
}

void Connection::refresh_alive() noexcept
{
    const bool active =
        ssh_is_connected(session_) != 0 && (ssh_get_status(session_) & (SSH_CLOSED | SSH_CLOSED_ERROR)) == 0;
    alive_.store(active, std::memory_order_release);
}

void Connection::wait(std::chrono::milliseconds slice)
{
    short events = POLLIN;
    socket_t fd;
    {
        std::lock_guard guard(io_);
        if (closed_)
            return;
        fd = ssh_get_fd(session_);
        if (ssh_get_poll_flags(session_) & SSH_WRITE_PENDING)
            events = static_cast<short>(events | POLLOUT);
    }
    if (fd == SSH_INVALID_SOCKET)
        return;
#ifdef _WIN32
    WSAPOLLFD p{fd, events, 0};
    WSAPoll(&p, 1, static_cast<int>(slice.count()));
#else
    pollfd p{fd, events, 0};
    ::poll(&p, 1, static_cast<int>(slice.count()));
#endif
}

// --- ChannelIo --------------------------------------------------------------

ChannelIo::ChannelIo(std::shared_ptr<Connection> connection)
    : connection_(std::move(connection))
    , scratch_(new char[SCRATCH_SIZE])
{
    channel_ = connection_->with_session([](ssh_session s) {
        ssh_channel ch = ssh_channel_new(s);
        if (!ch)
            throw_session_error(s, "Could not create a channel");
        return ch;
    });
}

ChannelIo::~ChannelIo()
{
    close();
}

void ChannelIo::close() noexcept
{
    if (!channel_)
        return;
    try {
        connection_->with_session([this](ssh_session) {
            if (callbacks_set_)
                ssh_remove_channel_callbacks(channel_, &callbacks_);
            if (ssh_channel_is_open(channel_))
                ssh_channel_close(channel_);
            ssh_channel_free(channel_);
            return 0;
        });
    } catch (...) {
        // The session is gone, and its channels with it.
    }
    channel_ = nullptr;
}

template <class Step> void ChannelIo::until_ok(Step step, const Deadline& deadline)
{
    for (;;) {
        const int rc = connection_->with_session([&](ssh_session s) {
            const int r = step();
            if (r == SSH_ERROR)
                throw_session_error(s);
            return r;
        });
        if (rc == SSH_OK)
            return;
        pause(deadline);
    }
}

void ChannelIo::pause(const Deadline& deadline)
{
    if (deadline.expired())
        throw DeadlineExceeded{};
    connection_->wait(deadline.slice());
}

void ChannelIo::open_session(const Deadline& deadline)
{
    until_ok([this] { return ssh_channel_open_session(channel_); }, deadline);
}

void ChannelIo::on_exit_status(ssh_session, ssh_channel, int status, void* self)
{
    static_cast<ChannelIo*>(self)->exit_status_ = status;
}

void ChannelIo::watch_exit_status()
{
    connection_->with_session([this](ssh_session s) {
        ssh_callbacks_init(&callbacks_);
        callbacks_.userdata = this;
        callbacks_.channel_exit_status_function = &ChannelIo::on_exit_status;
        if (ssh_set_channel_callbacks(channel_, &callbacks_) != SSH_OK)
            throw_session_error(s, "Could not watch the command's exit status");
        callbacks_set_ = true;
        return 0;
    });
}

void ChannelIo::request_exec(const std::string& cmd, const Deadline& deadline)
{
    until_ok([&] { return ssh_channel_request_exec(channel_, cmd.c_str()); }, deadline);
}

void ChannelIo::request_pty_shell(const char* term, int cols, int rows, const Deadline& deadline)
{
    until_ok([&] { return ssh_channel_request_pty_size(channel_, term, cols, rows); }, deadline);
    until_ok([&] { return ssh_channel_request_shell(channel_); }, deadline);
}

void ChannelIo::request_subsystem(const char* name, const Deadline& deadline)
{
    until_ok([&] { return ssh_channel_request_subsystem(channel_, name); }, deadline);
}

std::size_t ChannelIo::read_available(std::string& out, std::string* err, std::size_t limit)
{
    return connection_->with_session([&](ssh_session s) {
        std::size_t moved = 0;
        const auto drain = [&](std::string& into, int is_stderr) {
            while (moved < limit) {
                const int n = ssh_channel_read_nonblocking(channel_, scratch_.get(), SCRATCH_SIZE, is_stderr);
                if (n == SSH_ERROR)
                    throw_session_error(s);
                if (n <= 0)
                    return;
                into.append(scratch_.get(), static_cast<std::size_t>(n));
                moved += static_cast<std::size_t>(n);
            }
        };
        drain(out, 0);
        if (err)
            drain(*err, 1);
        // Once EOF has arrived, reads no longer process incoming packets, so
        // the exit status and the close would never be seen: this call does.
        if (moved == 0 && ssh_channel_is_eof(channel_) && !ssh_channel_is_closed(channel_))
            ssh_channel_get_exit_status(channel_);
        return moved;
    });
}

void ChannelIo::write_all(std::string_view data, const Deadline& deadline)
{
    while (!data.empty()) {
        const auto written = connection_->with_session([&](ssh_session s) {
            // Writing into a full window would block, so write only what the peer can take.
            const uint32_t window = ssh_channel_window_size(channel_);
            if (window == 0) {
                ssh_channel_poll(channel_, 0); // lets window adjustments arrive
                return 0;
            }
            const auto chunk = static_cast<uint32_t>(std::min<std::size_t>(data.size(), window));
            const int n = ssh_channel_write(channel_, data.data(), chunk);
            if (n == SSH_ERROR)
                throw_session_error(s);
            return n;
        });
        if (written > 0)
            data.remove_prefix(static_cast<std::size_t>(written));
        else
            pause(deadline);
    }
}

bool ChannelIo::at_end()
{
    return connection_->with_session([this](ssh_session) {
        return ssh_channel_is_closed(channel_) != 0 ||
               (ssh_channel_is_eof(channel_) != 0 && ssh_channel_poll(channel_, 0) <= 0 &&
                ssh_channel_poll(channel_, 1) <= 0);
    });
}

bool ChannelIo::is_closed()
{
    return connection_->with_session([this](ssh_session) { return ssh_channel_is_closed(channel_) != 0; });
}

std::optional<int> ChannelIo::exit_status()
{
    return connection_->with_session([this](ssh_session) { return exit_status_; });
}

} // namespace keyferry
