#include "transport/ssh_connection.h"

#include "host/config.h"
#include "transport/known_hosts.h"
#include "transport/ssh_errors.h"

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

template <class T> void setOption(ssh_session s, ssh_options_e option, const T* value)
{
    if (ssh_options_set(s, option, value) != SSH_OK)
        throwSessionError(s, FailureCode::SessionNotCreated);
}

// The host-key algorithms of a key type.
std::string algorithmsOf(const std::string& keyType)
{
    if (keyType == "ssh-rsa")
        return "rsa-sha2-512,rsa-sha2-256";
    return keyType;
}

// The recorded key type first, so that the tablet presents that key while it
// has one (libssh would otherwise negotiate another of its keys, and the
// key would look changed); then every other type, so that a tablet that no
// longer offers the recorded type presents another key, which leads to the
// question about a changed key rather than to a failed key exchange.
std::string algorithmsWithout(const std::string& keyType)
{
    std::string list;
    for (const char* other :
         {"ssh-ed25519", "ecdsa-sha2-nistp521", "ecdsa-sha2-nistp384", "ecdsa-sha2-nistp256", "ssh-rsa"})
        if (other != keyType)
            list += (list.empty() ? "" : ",") + algorithmsOf(other);
    return list;
}

std::string algorithmsFor(const std::string& keyType)
{
    return algorithmsOf(keyType) + "," + algorithmsWithout(keyType);
}

knownHosts::HostKey serverKey(ssh_session s, std::string& fingerprint)
{
    ssh_key raw = nullptr;
    if (ssh_get_server_publickey(s, &raw) != SSH_OK)
        throwSessionError(s, FailureCode::NoHostKey);
    KeyPtr key(raw);

    char* b64 = nullptr;
    if (ssh_pki_export_pubkey_base64(key.get(), &b64) != SSH_OK)
        throw SshError(FailureCode::HostKeyUnreadable);
    knownHosts::HostKey result{ssh_key_type_to_char(ssh_key_type(key.get())), b64};
    ssh_string_free_char(b64);

    unsigned char* hash = nullptr;
    size_t hashLen = 0;
    if (ssh_get_publickey_hash(key.get(), SSH_PUBLICKEY_HASH_SHA256, &hash, &hashLen) == SSH_OK) {
        char* text = ssh_get_fingerprint_hash(SSH_PUBLICKEY_HASH_SHA256, hash, hashLen);
        if (text) {
            fingerprint = text;
            ssh_string_free_char(text);
        }
        ssh_clean_pubkey_hash(&hash);
    }
    return result;
}

void checkHostKey(ssh_session s, const ConnectOptions& options)
{
    std::string fingerprint;
    const auto presented = serverKey(s, fingerprint);
    const auto recorded = knownHosts::lookup(options.knownHosts, options.address);
    if (!recorded) {
        qCInfo(lcSsh) << "Recording the host key of" << QString::fromStdString(options.address);
        knownHosts::remember(options.knownHosts, options.address, presented);
        return;
    }
    if (*recorded != presented)
        throw HostKeyChangedError(options.address, presented.type, presented.base64, fingerprint);
}

void authenticate(ssh_session s, const std::string& password)
{
    if (!password.empty()) {
        if (ssh_userauth_password(s, nullptr, password.c_str()) != SSH_AUTH_SUCCESS)
            throwSessionError(s, FailureCode::PasswordRefused);
        return;
    }
    if (ssh_userauth_publickey_auto(s, nullptr, nullptr) != SSH_AUTH_SUCCESS)
        throwSessionError(s, FailureCode::NoKeyAccepted);
}

} // namespace

// --- Deadline ---------------------------------------------------------------

Deadline::Deadline(double seconds)
    : m_end(std::chrono::steady_clock::now() +
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(std::max(0.0, seconds))))
{
}

bool Deadline::expired() const
{
    return std::chrono::steady_clock::now() >= m_end;
}

std::chrono::milliseconds Deadline::slice() const
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_end - std::chrono::steady_clock::now());
    return std::clamp(left, std::chrono::milliseconds(0), MAX_SLICE);
}

// --- Connection -------------------------------------------------------------

namespace {

bool linkLost(ssh_session session)
{
    return ssh_is_connected(session) == 0 || (ssh_get_status(session) & (SSH_CLOSED | SSH_CLOSED_ERROR)) != 0;
}

} // namespace

void throwSessionError(ssh_session session, std::optional<FailureCode> context)
{
    std::string detail = ssh_get_error(session);
    if (linkLost(session) && !context)
        throw LinkLostError(detail);
    throw SshError(context.value_or(FailureCode::SessionFailed), {}, detail);
}

void Connection::throwNotConnected()
{
    throw NotConnectedError();
}

std::shared_ptr<Connection> Connection::open(const ConnectOptions& options)
{
    const auto recorded = knownHosts::lookup(options.knownHosts, options.address);
    bool keyExchangeFailed = false;
    if (!recorded || recorded->type != "ssh-rsa")
        return open(options, recorded ? algorithmsFor(recorded->type) : std::string(), keyExchangeFailed);
    // dropbear 2022.83 without an RSA key of its own accepts an RSA algorithm
    // and then fails an assertion on it, ending the connection before it
    // shows a key: a tablet that no longer has the recorded RSA key would
    // never reach the changed-key question. Asked once more without RSA, it
    // shows the key it has.
    try {
        return open(options, algorithmsFor(recorded->type), keyExchangeFailed);
    } catch (const SshError&) {
        if (!keyExchangeFailed)
            throw;
    }
    qCWarning(lcSsh) << "The Move ended the key exchange for its recorded RSA key; asking for another key";
    keyExchangeFailed = false;
    return open(options, algorithmsWithout("ssh-rsa"), keyExchangeFailed);
}

std::shared_ptr<Connection> Connection::open(const ConnectOptions& options, const std::string& hostKeys,
                                             bool& keyExchangeFailed)
{
    SessionPtr session(ssh_new());
    if (!session)
        throw SshError(FailureCode::SessionNotCreated);
    ssh_session s = session.get();

    const bool no = false;
    const int yesInt = 1;
    const long seconds = static_cast<long>(options.timeout);
    const long usec = static_cast<long>((options.timeout - static_cast<double>(seconds)) * 1e6);
    const std::string knownHostsFile = options.knownHosts.string();
    // Key files are looked for in the same home folder as the settings.
    const std::string sshDir = (config::homeDir() / ".ssh").string();

    // Nothing of the user's own OpenSSH set-up may change where or how we connect.
    setOption(s, SSH_OPTIONS_PROCESS_CONFIG, &no);
    setOption(s, SSH_OPTIONS_HOST, options.address.c_str());
    setOption(s, SSH_OPTIONS_PORT, &options.port);
    setOption(s, SSH_OPTIONS_USER, "root");
    setOption(s, SSH_OPTIONS_TIMEOUT, &seconds);
    setOption(s, SSH_OPTIONS_TIMEOUT_USEC, &usec);
    setOption(s, SSH_OPTIONS_KNOWNHOSTS, knownHostsFile.c_str());
    setOption(s, SSH_OPTIONS_GLOBAL_KNOWNHOSTS, knownHostsFile.c_str());
    setOption(s, SSH_OPTIONS_PUBKEY_AUTH, &yesInt);
    setOption(s, SSH_OPTIONS_SSH_DIR, sshDir.c_str());
    // Commands are short request-answer exchanges: Nagle's delay would dominate them.
    setOption(s, SSH_OPTIONS_NODELAY, &yesInt);
    if (!hostKeys.empty())
        setOption(s, SSH_OPTIONS_HOSTKEYS, hostKeys.c_str());

    if (ssh_connect(s) != SSH_OK) {
        const std::string detail = ssh_get_error(s);
        // Reached the server, which closed the link before its key.
        keyExchangeFailed = detail.find("disconnected") != std::string::npos;
        throw SshError(FailureCode::ConnectFailed, {options.address}, detail);
    }
    checkHostKey(s, options);
    authenticate(s, options.password);

    ssh_set_blocking(s, 0);
    qCInfo(lcSsh) << "Connected to" << QString::fromStdString(options.address);
    return std::shared_ptr<Connection>(new Connection(session.release()));
}

Connection::Connection(ssh_session session)
    : m_session(session)
{
}

Connection::~Connection()
{
    close();
    ssh_free(m_session);
}

void Connection::close() noexcept
{
    std::lock_guard guard(m_io);
    if (m_closed)
        return;
    m_closed = true;
    m_alive.store(false, std::memory_order_release);
    ssh_disconnect(m_session);
}

void Connection::refreshAlive() noexcept
{
    const bool active = ssh_is_connected(m_session) != 0 &&
                        (ssh_get_status(m_session) & (SSH_CLOSED | SSH_CLOSED_ERROR)) == 0;
    m_alive.store(active, std::memory_order_release);
}

void Connection::wait(std::chrono::milliseconds slice)
{
    short events = POLLIN;
    socket_t fd;
    {
        std::lock_guard guard(m_io);
        if (m_closed)
            return;
        fd = ssh_get_fd(m_session);
        if (ssh_get_poll_flags(m_session) & SSH_WRITE_PENDING)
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

ChannelIo::ChannelIo(std::shared_ptr<Connection> connection, std::string purpose)
    : m_connection(std::move(connection))
    , m_purpose(std::move(purpose))
    , m_scratch(new char[SCRATCH_SIZE])
{
    m_channel = m_connection->withSession([](ssh_session s) {
        ssh_channel ch = ssh_channel_new(s);
        if (!ch)
            throwSessionError(s, FailureCode::ChannelNotCreated);
        return ch;
    });
}

// Says what went wrong with the channel, in the user's terms. `request` is
// set while the channel is being opened and its request made.
void ChannelIo::throwChannelError(ssh_session s, const char* request) const
{
    const std::string detail = ssh_get_error(s);
    if (linkLost(s))
        throw LinkLostError(detail);
    // libssh counts a channel that is still opening as closed.
    const bool closed = m_opened && ssh_channel_is_closed(m_channel) != 0;
    qCWarning(lcSsh).noquote() << "The channel of" << QString::fromStdString(m_purpose) << "failed"
                               << (request ? QStringLiteral("asked to %1").arg(QLatin1String(request))
                                           : QString())
                               << QString::fromStdString(detail);
    if (request && closed)
        throw ChannelClosedAfterRequestError();
    throw SshError(request  ? FailureCode::ChannelRequestRefused
                   : closed ? FailureCode::ChannelClosed
                            : FailureCode::ChannelFailed,
                   {}, detail);
}

void ChannelIo::beforeRequest(const char* request)
{
    m_connection->withSession([&](ssh_session s) {
        // Takes in what has arrived: a close among it is seen now.
        if (ssh_channel_poll(m_channel, 0) == SSH_ERROR)
            throwChannelError(s, request);
        if (ssh_channel_is_closed(m_channel))
            throw ChannelClosedError();
        return 0;
    });
}

ChannelIo::~ChannelIo()
{
    close();
}

void ChannelIo::close() noexcept
{
    if (!m_channel)
        return;
    try {
        m_connection->withSession([this](ssh_session) {
            if (m_callbacksSet)
                ssh_remove_channel_callbacks(m_channel, &m_callbacks);
            if (ssh_channel_is_open(m_channel))
                ssh_channel_close(m_channel);
            ssh_channel_free(m_channel);
            return 0;
        });
    } catch (...) {
        // The session is gone, and its channels with it.
    }
    m_channel = nullptr;
}

template <class Step> void ChannelIo::untilOk(Step step, const Deadline& deadline, const char* request)
{
    for (;;) {
        const int rc = m_connection->withSession([&](ssh_session s) {
            const int r = step();
            // An answer that can no longer come is not waited for.
            if (r == SSH_ERROR || (r == SSH_AGAIN && m_opened && ssh_channel_is_closed(m_channel)))
                throwChannelError(s, request);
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
    m_connection->wait(deadline.slice());
}

namespace {

std::mutex channelOpenedHookGuard;
std::function<void(ChannelIo&)> channelOpenedHook; // guarded by channelOpenedHookGuard

} // namespace

void setChannelOpenedHook(std::function<void(ChannelIo&)> hook)
{
    std::lock_guard guard(channelOpenedHookGuard);
    channelOpenedHook = std::move(hook);
}

void ChannelIo::openSession(const Deadline& deadline)
{
    untilOk([this] { return ssh_channel_open_session(m_channel); }, deadline, "open a channel");
    m_opened = true;
    std::function<void(ChannelIo&)> hook;
    {
        std::lock_guard guard(channelOpenedHookGuard);
        hook = channelOpenedHook;
    }
    if (hook)
        hook(*this);
}

void ChannelIo::onExitStatus(ssh_session, ssh_channel, int status, void* self)
{
    static_cast<ChannelIo*>(self)->m_exitStatus = status;
}

void ChannelIo::watchExitStatus()
{
    m_connection->withSession([this](ssh_session s) {
        ssh_callbacks_init(&m_callbacks);
        m_callbacks.userdata = this;
        m_callbacks.channel_exit_status_function = &ChannelIo::onExitStatus;
        if (ssh_set_channel_callbacks(m_channel, &m_callbacks) != SSH_OK)
            throwSessionError(s, FailureCode::ExitStatusUnwatched);
        m_callbacksSet = true;
        return 0;
    });
}

void ChannelIo::requestExec(const std::string& cmd, const Deadline& deadline)
{
    beforeRequest("run a command");
    untilOk([&] { return ssh_channel_request_exec(m_channel, cmd.c_str()); }, deadline, "run a command");
}

void ChannelIo::requestPtyShell(const char* term, int cols, int rows, const Deadline& deadline)
{
    beforeRequest("give a terminal");
    untilOk([&] { return ssh_channel_request_pty_size(m_channel, term, cols, rows); }, deadline,
            "give a terminal");
    untilOk([&] { return ssh_channel_request_shell(m_channel); }, deadline, "start a shell");
}

void ChannelIo::requestSubsystem(const char* name, const Deadline& deadline)
{
    beforeRequest("start its SFTP server");
    try {
        untilOk([&] { return ssh_channel_request_subsystem(m_channel, name); }, deadline,
                "start its SFTP server");
    } catch (const LinkLostError&) {
        throw;
    } catch (const SshError& e) {
        // A refusal: the server knows no such subsystem.
        if (isClosed())
            throw;
        throw SftpUnavailableError(e.failure().detail);
    }
}

std::size_t ChannelIo::readAvailable(std::string& out, std::string* err, std::size_t limit)
{
    return m_connection->withSession([&](ssh_session s) {
        std::size_t moved = 0;
        const auto drain = [&](std::string& into, int isStderr) {
            while (moved < limit) {
                const int n =
                    ssh_channel_read_nonblocking(m_channel, m_scratch.get(), SCRATCH_SIZE, isStderr);
                if (n == SSH_ERROR)
                    throwChannelError(s, nullptr);
                if (n <= 0)
                    return;
                into.append(m_scratch.get(), static_cast<std::size_t>(n));
                moved += static_cast<std::size_t>(n);
            }
        };
        drain(out, 0);
        if (err)
            drain(*err, 1);
        // Once EOF has arrived, reads no longer process incoming packets, so
        // the exit status and the close would never be seen: this call does.
        if (moved == 0 && ssh_channel_is_eof(m_channel) && !ssh_channel_is_closed(m_channel))
            ssh_channel_get_exit_status(m_channel);
        return moved;
    });
}

std::size_t ChannelIo::writeSome(std::string_view data)
{
    if (data.empty())
        return 0;
    return m_connection->withSession([&](ssh_session s) -> std::size_t {
        // Writing into a full window would block, so write only what the peer can take.
        uint32_t window = ssh_channel_window_size(m_channel);
        if (window == 0) {
            // Lets window adjustments arrive, and learns of a link lost
            // meanwhile. A poll takes in packets only while its stream
            // holds no unread data: unread replies on one leave the other.
            if (ssh_channel_poll(m_channel, 0) == SSH_ERROR || ssh_channel_poll(m_channel, 1) == SSH_ERROR)
                throwChannelError(s, nullptr);
            // An adjustment taken in just now is used at once: waiting for
            // more traffic first would cost a whole slice per window, and
            // dropbear's windows are small.
            window = ssh_channel_window_size(m_channel);
            if (window == 0)
                return 0;
        }
        const auto chunk = static_cast<uint32_t>(std::min<std::size_t>(data.size(), window));
        const int n = ssh_channel_write(m_channel, data.data(), chunk);
        if (n == SSH_ERROR)
            throwChannelError(s, nullptr);
        return static_cast<std::size_t>(n);
    });
}

void ChannelIo::writeAll(std::string_view data, const Deadline& deadline)
{
    while (!data.empty()) {
        const std::size_t written = writeSome(data);
        if (written > 0)
            data.remove_prefix(written);
        else
            pause(deadline);
    }
}

void ChannelIo::sendEof()
{
    if (m_eofSent)
        return;
    m_connection->withSession([this](ssh_session s) {
        if (ssh_channel_is_open(m_channel) && ssh_channel_send_eof(m_channel) == SSH_ERROR)
            throwChannelError(s, nullptr);
        return 0;
    });
    m_eofSent = true;
}

bool ChannelIo::finish(const Deadline& deadline) noexcept
{
    try {
        sendEof();
        std::string dropped;
        while (!isClosed()) {
            dropped.clear();
            // Reading also takes in the close (see readAvailable).
            if (readAvailable(dropped, &dropped) > 0)
                continue;
            if (isClosed())
                break;
            pause(deadline);
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool ChannelIo::atEnd()
{
    return m_connection->withSession([this](ssh_session) {
        return ssh_channel_is_closed(m_channel) != 0 ||
               (ssh_channel_is_eof(m_channel) != 0 && ssh_channel_poll(m_channel, 0) <= 0 &&
                ssh_channel_poll(m_channel, 1) <= 0);
    });
}

bool ChannelIo::isClosed()
{
    return m_connection->withSession([this](ssh_session) { return ssh_channel_is_closed(m_channel) != 0; });
}

std::optional<int> ChannelIo::exitStatus()
{
    return m_connection->withSession([this](ssh_session) { return m_exitStatus; });
}

} // namespace keyferry
