#include "transport/ssh_client.h"

#include "host/local_files.h"
#include "transport/known_hosts.h"
#include "transport/sftp_transfer.h"
#include "transport/ssh_connection.h"
#include "transport/ssh_errors.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QString>

namespace keyferry {

namespace {

// How long the channel set-up of an interactive shell may take.
constexpr double CHANNEL_SETUP_LIMIT = 10;

Q_LOGGING_CATEGORY(lcSshCommands, "keyferry.ssh")

// A command as the log shows it: its first line, cut short. Long scripts
// stay recognisable without filling the log.
QString command_summary(const std::string& cmd)
{
    constexpr qsizetype LIMIT = 160;
    const QString text = QString::fromUtf8(cmd.data(), static_cast<qsizetype>(cmd.size()));
    const qsizetype line_end = text.indexOf(QLatin1Char('\n'));
    QString summary = text.left(line_end < 0 ? text.size() : line_end);
    if (summary.size() > LIMIT)
        summary = summary.left(LIMIT) + QStringLiteral("...");
    if (line_end >= 0)
        summary += QStringLiteral(" [+%1 lines]").arg(text.count(QLatin1Char('\n')));
    return summary;
}

QString seconds(const QElapsedTimer& timer)
{
    return QString::number(static_cast<double>(timer.nsecsElapsed()) / 1e9, 'f', 3) + QStringLiteral(" s");
}

} // namespace

namespace {

// Whether the bytes are well-formed UTF-8 (RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF).
bool is_valid_utf8(std::string_view bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (p < end) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        int extra = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        if (*p >= 0xC2 && *p <= 0xDF) {
            extra = 1;
        } else if (*p >= 0xE0 && *p <= 0xEF) {
            extra = 2;
            lo = *p == 0xE0 ? 0xA0 : 0x80;
            hi = *p == 0xED ? 0x9F : 0xBF;
        } else if (*p >= 0xF0 && *p <= 0xF4) {
            extra = 3;
            lo = *p == 0xF0 ? 0x90 : 0x80;
            hi = *p == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (end - p <= extra || p[1] < lo || p[1] > hi)
            return false;
        for (int i = 2; i <= extra; ++i)
            if (p[i] < 0x80 || p[i] > 0xBF)
                return false;
        p += extra + 1;
    }
    return true;
}

} // namespace

std::string decode_utf8_lossy(std::string bytes)
{
    // Command output is nearly always valid: then it is returned as it is, uncopied.
    if (is_valid_utf8(bytes))
        return bytes;
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).toStdString();
}

// --- Channel ----------------------------------------------------------------

Channel::Channel(std::unique_ptr<ChannelIo> io)
    : io_(std::move(io))
{
}

Channel::~Channel()
{
    close();
}

void Channel::send(std::string_view text)
{
    if (!io_)
        throw NotConnectedError();
    try {
        io_->write_all(text, Deadline(sftp::STALL_LIMIT));
    } catch (const DeadlineExceeded&) {
        throw SshError("The tablet stopped taking input on the terminal channel");
    }
}

bool Channel::wait_readable(double seconds)
{
    if (!io_)
        return true;
    const Deadline deadline(seconds);
    for (;;) {
        if (!pending_.empty() || io_->read_available(pending_) > 0 || io_->at_end())
            return true;
        if (deadline.expired())
            return false;
        io_->pause(deadline);
    }
}

std::string Channel::recv(std::size_t max_bytes)
{
    if (!io_)
        return {};
    while (pending_.empty()) {
        if (io_->read_available(pending_) > 0)
            break;
        if (io_->at_end())
            return {};
        io_->pause(Deadline(0.1));
    }
    const std::size_t n = std::min(max_bytes, pending_.size());
    std::string head = pending_.substr(0, n);
    pending_.erase(0, n);
    return head;
}

void Channel::close()
{
    io_.reset();
}

// --- SSHClient --------------------------------------------------------------

SSHClient::SSHClient(std::filesystem::path known_hosts_file)
    : known_hosts_file_(std::move(known_hosts_file))
{
}

SSHClient::~SSHClient()
{
    disconnect();
}

std::shared_ptr<Connection> SSHClient::current() const
{
    std::lock_guard guard(connection_guard_);
    return connection_;
}

std::shared_ptr<Connection> SSHClient::require_connection() const
{
    auto connection = current();
    if (!connection)
        throw NotConnectedError();
    return connection;
}

bool SSHClient::is_connected() const
{
    const auto connection = current();
    return connection && connection->alive();
}

void SSHClient::connect(const std::string& ip, const std::string& password, int port, double timeout)
{
    std::lock_guard command(lock_);
    disconnect_unlocked();
    auto connection = Connection::open({ip, password, port, timeout, known_hosts_file_});
    std::lock_guard guard(connection_guard_);
    connection_ = std::move(connection);
}

void SSHClient::disconnect()
{
    std::lock_guard command(lock_);
    disconnect_unlocked();
}

void SSHClient::abort()
{
    disconnect_unlocked();
}

void SSHClient::disconnect_unlocked()
{
    std::shared_ptr<Connection> old;
    {
        std::lock_guard guard(connection_guard_);
        old.swap(connection_);
    }
    if (old)
        old->close();
}

CommandResult SSHClient::exec(const std::string& cmd, double timeout)
{
    std::lock_guard command(lock_);
    const auto connection = require_connection();
    const Deadline deadline(timeout);
    QElapsedTimer timer;
    timer.start();
    try {
        ChannelIo channel(connection);
        channel.open_session(deadline);
        channel.watch_exit_status();
        channel.request_exec(cmd, deadline);

        // Output is read as it comes: unread output would fill the window and
        // stall the command.
        std::string out, err;
        for (;;) {
            if (channel.read_available(out, &err) > 0)
                continue;
            if (channel.is_closed() || (channel.at_end() && channel.exit_status()))
                break;
            channel.pause(deadline);
        }
        // A channel that closes without a status (killed by a signal, dropped) is a failure.
        const int exit_code = channel.exit_status().value_or(-1);
        qCInfo(lcSshCommands).noquote()
            << "exec" << command_summary(cmd) << "-> exit" << exit_code << "in" << seconds(timer);
        return {decode_utf8_lossy(std::move(out)), decode_utf8_lossy(std::move(err)), exit_code};
    } catch (const DeadlineExceeded&) {
        qCWarning(lcSshCommands).noquote()
            << "exec" << command_summary(cmd) << "-> timed out after" << timeout << "s";
        throw CommandTimeoutError(timeout, cmd);
    } catch (const std::exception& e) {
        qCWarning(lcSshCommands).noquote()
            << "exec" << command_summary(cmd) << "-> failed after" << seconds(timer) << ":" << e.what();
        throw;
    }
}

void SSHClient::upload(const std::filesystem::path& local_path, const std::string& remote_path)
{
    QFile file(qpath(local_path));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Could not read " + local_path.string() + ": " +
                                 file.errorString().toStdString());
    const QByteArray data = file.readAll();
    upload_bytes(std::string_view(data.constData(), static_cast<std::size_t>(data.size())), remote_path);
}

void SSHClient::upload_string(const std::string& content, const std::string& remote_path)
{
    upload_bytes(content, remote_path);
}

void SSHClient::upload_bytes(std::string_view data, const std::string& remote_path)
{
    std::lock_guard command(lock_);
    QElapsedTimer timer;
    timer.start();
    const QString what =
        QStringLiteral("upload %1 (%2 bytes)").arg(QString::fromStdString(remote_path)).arg(data.size());
    try {
        sftp::write_file(require_connection(), remote_path, data);
        qCInfo(lcSshCommands).noquote() << what << "in" << seconds(timer);
    } catch (const DeadlineExceeded&) {
        qCWarning(lcSshCommands).noquote() << what << "-> stalled after" << seconds(timer);
        throw SshError("The tablet stopped answering while " + remote_path + " was being written");
    } catch (const std::exception& e) {
        qCWarning(lcSshCommands).noquote() << what << "-> failed:" << e.what();
        throw;
    }
}

std::string SSHClient::download_bytes(const std::string& remote_path)
{
    std::lock_guard command(lock_);
    QElapsedTimer timer;
    timer.start();
    const QString path = QString::fromStdString(remote_path);
    try {
        std::string data = sftp::read_file(require_connection(), remote_path);
        qCInfo(lcSshCommands).noquote()
            << "download" << path << QStringLiteral("(%1 bytes) in").arg(data.size()) << seconds(timer);
        return data;
    } catch (const DeadlineExceeded&) {
        qCWarning(lcSshCommands).noquote() << "download" << path << "-> stalled after" << seconds(timer);
        throw SshError("The tablet stopped answering while " + remote_path + " was being read");
    } catch (const std::exception& e) {
        qCWarning(lcSshCommands).noquote() << "download" << path << "-> failed:" << e.what();
        throw;
    }
}

std::unique_ptr<Channel> SSHClient::open_channel()
{
    const auto connection = require_connection();
    if (!connection->alive())
        throw NotConnectedError();
    const Deadline deadline(CHANNEL_SETUP_LIMIT);
    try {
        auto io = std::make_unique<ChannelIo>(connection);
        io->open_session(deadline);
        io->request_pty_shell("dumb", 200, 50, deadline);
        return std::unique_ptr<Channel>(new Channel(std::move(io)));
    } catch (const DeadlineExceeded&) {
        throw SshError("The tablet did not open a terminal channel in time");
    }
}

bool SSHClient::forget_host_key(const std::string& ip)
{
    return known_hosts::forget(known_hosts_file_, ip);
}

} // namespace keyferry
