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
QString commandSummary(const std::string& cmd)
{
    constexpr qsizetype LIMIT = 160;
    const QString text = QString::fromUtf8(cmd.data(), static_cast<qsizetype>(cmd.size()));
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    QString summary = text.left(lineEnd < 0 ? text.size() : lineEnd);
    if (summary.size() > LIMIT)
        summary = summary.left(LIMIT) + QStringLiteral("...");
    if (lineEnd >= 0)
        summary += QStringLiteral(" [+%1 lines]").arg(text.count(QLatin1Char('\n')));
    return summary;
}

QString seconds(const QElapsedTimer& timer)
{
    return QString::number(static_cast<double>(timer.nsecsElapsed()) / 1e9, 'f', 3) + QStringLiteral(" s");
}

} // namespace

Channel::Channel(std::unique_ptr<ChannelIo> io)
    : m_io(std::move(io))
{
}

Channel::~Channel()
{
    close();
}

void Channel::send(std::string_view text)
{
    if (!m_io)
        throw NotConnectedError();
    try {
        m_io->writeAll(text, Deadline(sftp::STALL_LIMIT));
    } catch (const DeadlineExceeded&) {
        throw SshError("The tablet stopped taking input on the terminal channel");
    }
}

bool Channel::waitReadable(double seconds)
{
    if (!m_io)
        return true;
    const Deadline deadline(seconds);
    for (;;) {
        if (!m_pending.empty() || m_io->readAvailable(m_pending) > 0 || m_io->atEnd())
            return true;
        if (deadline.expired())
            return false;
        m_io->pause(deadline);
    }
}

std::string Channel::recv(std::size_t maxBytes)
{
    if (!m_io)
        return {};
    while (m_pending.empty()) {
        if (m_io->readAvailable(m_pending) > 0)
            break;
        if (m_io->atEnd())
            return {};
        m_io->pause(Deadline(0.1));
    }
    const std::size_t n = std::min(maxBytes, m_pending.size());
    std::string head = m_pending.substr(0, n);
    m_pending.erase(0, n);
    return head;
}

void Channel::close()
{
    m_io.reset();
}

// --- SSHClient --------------------------------------------------------------

SSHClient::SSHClient(std::filesystem::path knownHostsFile)
    : m_knownHostsFile(std::move(knownHostsFile))
{
}

SSHClient::~SSHClient()
{
    disconnect();
}

std::shared_ptr<Connection> SSHClient::current() const
{
    std::lock_guard guard(m_connectionGuard);
    return m_connection;
}

std::shared_ptr<Connection> SSHClient::requireConnection() const
{
    auto connection = current();
    if (!connection)
        throw NotConnectedError();
    return connection;
}

bool SSHClient::isConnected() const
{
    const auto connection = current();
    return connection && connection->alive();
}

void SSHClient::connect(const std::string& ip, const std::string& password, int port, double timeout)
{
    std::lock_guard command(m_lock);
    closeConnection();
    auto connection = Connection::open({ip, password, port, timeout, m_knownHostsFile});
    std::lock_guard guard(m_connectionGuard);
    m_connection = std::move(connection);
}

void SSHClient::disconnect()
{
    std::lock_guard command(m_lock);
    closeConnection();
}

void SSHClient::abort()
{
    closeConnection();
}

std::unique_lock<std::recursive_mutex> SSHClient::exclusive()
{
    return std::unique_lock(m_lock);
}

void SSHClient::closeConnection()
{
    std::shared_ptr<Connection> old;
    {
        std::lock_guard guard(m_connectionGuard);
        old.swap(m_connection);
    }
    if (old)
        old->close();
}

CommandResult SSHClient::exec(const std::string& cmd, double timeout)
{
    std::lock_guard command(m_lock);
    const auto connection = requireConnection();
    const Deadline deadline(timeout);
    QElapsedTimer timer;
    timer.start();
    try {
        ChannelIo channel(connection);
        channel.openSession(deadline);
        channel.watchExitStatus();
        channel.requestExec(cmd, deadline);

        // Output is read as it comes: unread output would fill the window and
        // stall the command.
        std::string out, err;
        for (;;) {
            if (channel.readAvailable(out, &err) > 0)
                continue;
            if (channel.isClosed() || (channel.atEnd() && channel.exitStatus()))
                break;
            channel.pause(deadline);
        }
        // A channel that closes without a status (killed by a signal, dropped) is a failure.
        const int exitCode = channel.exitStatus().value_or(-1);
        qCInfo(lcSshCommands).noquote()
            << "exec" << commandSummary(cmd) << "-> exit" << exitCode << "in" << seconds(timer);
        return {decodeUtf8Lossy(std::move(out)), decodeUtf8Lossy(std::move(err)), exitCode};
    } catch (const DeadlineExceeded&) {
        qCWarning(lcSshCommands).noquote()
            << "exec" << commandSummary(cmd) << "-> timed out after" << timeout << "s";
        throw CommandTimeoutError(timeout, cmd);
    } catch (const std::exception& e) {
        qCWarning(lcSshCommands).noquote()
            << "exec" << commandSummary(cmd) << "-> failed after" << seconds(timer) << ":" << e.what();
        throw;
    }
}

void SSHClient::uploadBytes(std::string_view data, const std::string& remotePath)
{
    std::lock_guard command(m_lock);
    QElapsedTimer timer;
    timer.start();
    const QString what =
        QStringLiteral("upload %1 (%2 bytes)").arg(QString::fromStdString(remotePath)).arg(data.size());
    try {
        sftp::writeFile(requireConnection(), remotePath, data);
        qCInfo(lcSshCommands).noquote() << what << "in" << seconds(timer);
    } catch (const DeadlineExceeded&) {
        qCWarning(lcSshCommands).noquote() << what << "-> stalled after" << seconds(timer);
        throw SshError("The tablet stopped answering while " + remotePath + " was being written");
    } catch (const std::exception& e) {
        qCWarning(lcSshCommands).noquote() << what << "-> failed:" << e.what();
        throw;
    }
}

std::string SSHClient::downloadBytes(const std::string& remotePath)
{
    std::lock_guard command(m_lock);
    QElapsedTimer timer;
    timer.start();
    const QString path = QString::fromStdString(remotePath);
    try {
        std::string data = sftp::readFile(requireConnection(), remotePath);
        qCInfo(lcSshCommands).noquote()
            << "download" << path << QStringLiteral("(%1 bytes) in").arg(data.size()) << seconds(timer);
        return data;
    } catch (const DeadlineExceeded&) {
        qCWarning(lcSshCommands).noquote() << "download" << path << "-> stalled after" << seconds(timer);
        throw SshError("The tablet stopped answering while " + remotePath + " was being read");
    } catch (const std::exception& e) {
        qCWarning(lcSshCommands).noquote() << "download" << path << "-> failed:" << e.what();
        throw;
    }
}

std::unique_ptr<Terminal> SSHClient::openTerminal()
{
    const auto connection = requireConnection();
    if (!connection->alive())
        throw NotConnectedError();
    const Deadline deadline(CHANNEL_SETUP_LIMIT);
    try {
        auto io = std::make_unique<ChannelIo>(connection);
        io->openSession(deadline);
        io->requestPtyShell("dumb", 200, 50, deadline);
        return std::unique_ptr<Terminal>(new Channel(std::move(io)));
    } catch (const DeadlineExceeded&) {
        throw SshError("The tablet did not open a terminal channel in time");
    }
}

void SSHClient::trustHostKey(const std::string& ip, const std::string& keyType, const std::string& keyBase64)
{
    forgetHostKey(ip);
    knownHosts::remember(m_knownHostsFile, ip, {keyType, keyBase64});
}

bool SSHClient::forgetHostKey(const std::string& ip)
{
    return knownHosts::forget(m_knownHostsFile, ip);
}

} // namespace keyferry
