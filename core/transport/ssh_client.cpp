#include "transport/ssh_client.h"

#include "host/local_files.h"
#include "transport/known_hosts.h"
#include "transport/sftp_transfer.h"
#include "transport/ssh_connection.h"
#include "transport/ssh_errors.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QString>

#include <optional>

namespace keyferry {

namespace {

// How long the channel set-up of an interactive shell may take.
constexpr double CHANNEL_SETUP_LIMIT = 10;
// How long closing a terminal waits for its shell to end.
constexpr double TERMINAL_CLOSE_LIMIT = 3;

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

// What a command left behind, as raw bytes.
struct ChannelResult {
    std::string out;
    std::string err;
    std::optional<int> exitStatus;
};

// Runs `cmd` on a channel of its own and collects its output. With `input`,
// the bytes go to the command's stdin, which is then closed; without, nothing
// is written to it. `stall` > 0 turns the deadline into a stall limit that
// every byte moved renews (for transfers, however long); otherwise the
// deadline stands (a command's time limit).
ChannelResult runOnChannel(const std::shared_ptr<Connection>& connection, const std::string& cmd,
                           const std::string_view* input, Deadline deadline, double stall)
{
    ChannelIo channel(connection, "the command");
    channel.openSession(deadline);
    channel.watchExitStatus();
    channel.requestExec(cmd, deadline);

    ChannelResult result;
    std::string_view rest = input ? *input : std::string_view();
    bool feeding = input != nullptr;
    for (;;) {
        // Output is read as it comes: unread output would fill the window and
        // stall the command.
        std::size_t moved = channel.readAvailable(result.out, &result.err);
        if (feeding) {
            try {
                const std::size_t written = channel.writeSome(rest);
                rest.remove_prefix(written);
                moved += written;
                if (rest.empty()) {
                    channel.sendEof();
                    feeding = false;
                }
            } catch (const LinkLostError&) {
                throw;
            } catch (const SshError&) {
                // A command that ended before it read everything closes its
                // channel; its exit status tells the rest.
                if (!channel.isClosed() && !channel.exitStatus())
                    throw;
                feeding = false;
            }
        }
        if (moved > 0) {
            if (stall > 0)
                deadline = Deadline(stall);
            continue;
        }
        if (channel.isClosed() || (channel.atEnd() && channel.exitStatus()))
            break;
        channel.pause(deadline);
    }
    result.exitStatus = channel.exitStatus();
    return result;
}

// Runs the command once more when the tablet closed its channel before it
// started: it never ran (see ChannelClosedError).
ChannelResult runCommand(const std::shared_ptr<Connection>& connection, const std::string& cmd,
                         const std::string_view* input, const Deadline& deadline, double stall = 0)
{
    try {
        return runOnChannel(connection, cmd, input, deadline, stall);
    } catch (const ChannelClosedError&) {
        qCWarning(lcSshCommands).noquote()
            << "exec" << commandSummary(cmd) << "-> the Move closed its channel before it started; once more";
        return runOnChannel(connection, cmd, input, deadline, stall);
    }
}

// A word for the tablet's shell, taken literally.
std::string shellQuoted(const std::string& word)
{
    std::string quoted = "'";
    for (const char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string sha256Hex(std::string_view data)
{
    return QCryptographicHash::hash(QByteArrayView(data.data(), static_cast<qsizetype>(data.size())),
                                    QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

std::string firstLine(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

// For a tablet without an SFTP server: the bytes go over the command's stdin
// to a file beside the target, which must then hold exactly them, and only
// then take the target's place.
void writeByCommand(const std::shared_ptr<Connection>& connection, const std::string& remotePath,
                    std::string_view data)
{
    const std::string temp = shellQuoted(remotePath + ".keyferry-part");
    const std::string cmd =
        "t=" + temp +
        "; cat >\"$t\" || { rm -f \"$t\"; exit 2; }; [ \"$(sha256sum \"$t\" | cut -d' ' -f1)\" = " +
        sha256Hex(data) + " ] || { rm -f \"$t\"; exit 3; }; mv -f \"$t\" " + shellQuoted(remotePath) +
        " || { rm -f \"$t\"; exit 4; }";
    const ChannelResult r =
        runCommand(connection, cmd, &data, Deadline(sftp::STALL_LIMIT), sftp::STALL_LIMIT);
    switch (r.exitStatus.value_or(-1)) {
    case 0: return;
    case 2: throw SshError(FailureCode::RemoteWriteFailed, {remotePath}, firstLine(r.err));
    case 3: throw SshError(FailureCode::RemoteCopyIncomplete, {remotePath});
    case 4: throw SshError(FailureCode::RemotePutFailed, {remotePath}, firstLine(r.err));
    default:
        throw SshError(FailureCode::RemoteWriteExit, {remotePath, std::to_string(r.exitStatus.value_or(-1))},
                       firstLine(r.err));
    }
}

std::string readByCommand(const std::shared_ptr<Connection>& connection, const std::string& remotePath)
{
    ChannelResult r = runCommand(connection, "cat " + shellQuoted(remotePath), nullptr,
                                 Deadline(sftp::STALL_LIMIT), sftp::STALL_LIMIT);
    if (r.exitStatus != 0)
        throw SshError(FailureCode::RemoteReadFailed, {remotePath}, firstLine(r.err));
    return std::move(r.out);
}

// Runs the SFTP transfer unless the tablet is known to have no SFTP server;
// false when it has none, which the first try finds out and logs.
template <class Transfer> bool bySftp(Connection& connection, Transfer transfer)
{
    if (connection.sftpMissing())
        return false;
    try {
        transfer();
        return true;
    } catch (const SftpUnavailableError& e) {
        qCWarning(lcSshCommands).noquote()
            << "The Move has no SFTP server:" << QString::fromStdString(e.failure().detail)
            << "\nFiles are sent and read through shell commands on the Move instead.";
        connection.setSftpMissing();
        return false;
    }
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
    // However long the text, the limit is on a stall: each byte taken renews it.
    Deadline deadline(sftp::STALL_LIMIT);
    try {
        while (!text.empty()) {
            const std::size_t written = m_io->writeSome(text);
            text.remove_prefix(written);
            if (written > 0)
                deadline = Deadline(sftp::STALL_LIMIT);
            else
                m_io->pause(deadline);
        }
    } catch (const DeadlineExceeded&) {
        throw SshError(FailureCode::TerminalStalled);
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
    if (!m_io)
        return;
    // The shell ends when its terminal does; the server closes the channel
    // once it has. Waiting for that keeps the shell's end from meeting a
    // channel that another thread opens just then (see ChannelIo::finish).
    m_io->finish(Deadline(TERMINAL_CLOSE_LIMIT));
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
    QElapsedTimer timer;
    timer.start();
    try {
        ChannelResult r = runCommand(connection, cmd, nullptr, Deadline(timeout));
        // A channel that closes without a status (killed by a signal, dropped) is a failure.
        const int exitCode = r.exitStatus.value_or(-1);
        qCInfo(lcSshCommands).noquote()
            << "exec" << commandSummary(cmd) << "-> exit" << exitCode << "in" << seconds(timer);
        return {decodeUtf8Lossy(std::move(r.out)), decodeUtf8Lossy(std::move(r.err)), exitCode};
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
        const auto connection = requireConnection();
        if (bySftp(*connection, [&] { sftp::writeFile(connection, remotePath, data); })) {
            qCInfo(lcSshCommands).noquote() << what << "in" << seconds(timer);
        } else {
            writeByCommand(connection, remotePath, data);
            qCInfo(lcSshCommands).noquote() << what << "by command in" << seconds(timer);
        }
    } catch (const DeadlineExceeded&) {
        qCWarning(lcSshCommands).noquote() << what << "-> stalled after" << seconds(timer);
        throw SshError(FailureCode::WriteStalled, {remotePath});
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
        const auto connection = requireConnection();
        std::string data;
        QString how = QStringLiteral("in");
        if (!bySftp(*connection, [&] { data = sftp::readFile(connection, remotePath); })) {
            data = readByCommand(connection, remotePath);
            how = QStringLiteral("by command in");
        }
        qCInfo(lcSshCommands).noquote()
            << "download" << path << QStringLiteral("(%1 bytes)").arg(data.size()) << how << seconds(timer);
        return data;
    } catch (const DeadlineExceeded&) {
        qCWarning(lcSshCommands).noquote() << "download" << path << "-> stalled after" << seconds(timer);
        throw SshError(FailureCode::ReadStalled, {remotePath});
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
    const auto open = [&] {
        auto io = std::make_unique<ChannelIo>(connection, "the terminal");
        io->openSession(deadline);
        io->requestPtyShell("dumb", 200, 50, deadline);
        return std::unique_ptr<Terminal>(new Channel(std::move(io)));
    };
    try {
        try {
            return open();
        } catch (const ChannelClosedError&) {
            // No shell started on it (see ChannelClosedError).
            qCWarning(lcSshCommands)
                << "The Move closed a new terminal channel before its shell started; once more";
            return open();
        } catch (const ChannelClosedAfterRequestError&) {
            // A shell that did start there was sent nothing and has lost its
            // channel: asking for another runs nothing twice.
            qCWarning(lcSshCommands)
                << "The Move closed a new terminal channel as its shell was asked for; once more";
            return open();
        }
    } catch (const DeadlineExceeded&) {
        throw SshError(FailureCode::TerminalNotOpened);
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
