/*
 * Answers the device logic from tables that the test fills in: replies by command prefix, scripts
 * for the terminal and a map of uploaded files. One mutex guards these tables and the connection
 * state, so a test can hold, release or abort while another thread waits inside exec(). connect()
 * has to succeed first, or exec(), the file transfers and openTerminal() throw NotConnectedError.
 * The lock that exclusive() hands out is a separate, recursive one, so its owner can still run
 * commands.
 */
#include "support/fake_transport.h"
#include "support/scripted_terminal.h"

#include "transport/ssh_errors.h"

namespace keyferry::test {

void FakeTransport::on(const std::string& prefix, Reply reply)
{
    std::lock_guard lock(m_mutex);
    m_rules.emplace_back(prefix, std::move(reply));
}

void FakeTransport::on(const std::string& prefix, const CommandResult& result)
{
    // The lambda keeps its own copy of the result. Locking is left to the other overload, because
    // m_mutex is not recursive.
    on(prefix, [result](const std::string&) { return result; });
}

void FakeTransport::scanFinds(const std::vector<Device>& devices)
{
    on("bluetoothctl --timeout", CommandResult{"Discovery started\n", "", 0});
    std::string listing;
    for (const auto& d : devices)
        listing += "Device " + d.mac + " " + d.name + "\n";
    on("bluetoothctl devices", CommandResult{listing, "", 0});
    // The listing's devices are asked about in one command, each block after a marker line.
    on("echo KF-INFO-", [devices](const std::string& cmd) {
        // The marker is the word after "echo ", which is five characters long: in "echo KF-INFO-7
        // ..." the next space is at 14, so 14 - 5 = 9 characters give "KF-INFO-7".
        const std::string marker = cmd.substr(5, cmd.find(' ', 5) - 5);
        std::string out;
        for (const auto& d : devices)
            out += marker + " " + d.mac + "\nDevice " + d.mac + " (public)\n\tName: " + d.name +
                   "\n\tAlias: " + d.name + "\n" + (d.keyboard ? "\tIcon: input-keyboard\n" : "") +
                   "\tPaired: no\n\tConnected: no\n";
        return CommandResult{out, "", 0};
    });
}

void FakeTransport::terminalReplies(std::map<std::string, std::deque<std::vector<std::string>>> replies,
                                    int intervalMs)
{
    std::lock_guard lock(m_mutex);
    m_terminalReplies = std::move(replies);
    m_terminalIntervalMs = intervalMs;
}

void FakeTransport::hold(const std::string& prefix)
{
    std::lock_guard lock(m_mutex);
    m_held = prefix;
}

void FakeTransport::release()
{
    std::lock_guard lock(m_mutex);
    // The wait in exec() tests for an empty prefix, so it is cleared before the wake-up.
    m_held.clear();
    m_released.notify_all();
}

bool FakeTransport::holding() const
{
    std::lock_guard lock(m_mutex);
    return m_waiting;
}

void FakeTransport::refuseNextConnection(const std::string& message)
{
    std::lock_guard lock(m_mutex);
    m_refusal = message;
}

std::vector<std::string> FakeTransport::commands() const
{
    std::lock_guard lock(m_mutex);
    return m_commands;
}

void FakeTransport::connect(const std::string&, const std::string&, int, double)
{
    std::lock_guard lock(m_mutex);
    if (!m_refusal.empty()) {
        const std::string message = m_refusal;
        // A refusal counts once: the next connect() succeeds.
        m_refusal.clear();
        throw SshError(FailureCode::PasswordRefused, {}, message);
    }
    m_connected = true;
}

void FakeTransport::abort()
{
    std::lock_guard lock(m_mutex);
    m_connected = false;
    // This wakes a held command too, which then finds the link gone and throws instead of
    // replying.
    m_held.clear();
    m_released.notify_all();
}

bool FakeTransport::isConnected() const
{
    std::lock_guard lock(m_mutex);
    return m_connected;
}

CommandResult FakeTransport::exec(const std::string& cmd, double)
{
    std::unique_lock lock(m_mutex);
    if (!m_connected)
        throw NotConnectedError();
    // Logged before the hold, so commands() already shows a command that is still waiting.
    m_commands.push_back(cmd);
    if (!m_held.empty() && cmd.rfind(m_held, 0) == 0) {
        m_waiting = true;
        // Waiting gives up m_mutex, which lets release(), abort() and holding() in.
        m_released.wait(lock, [&] { return m_held.empty(); });
        m_waiting = false;
        if (!m_connected)
            throw NotConnectedError();
    }
    for (auto rule = m_rules.rbegin(); rule != m_rules.rend(); ++rule) {
        if (cmd.rfind(rule->first, 0) == 0) {
            Reply reply = rule->second;
            // The reply runs as a copy and without the lock, so it may itself call on() or
            // commands().
            lock.unlock();
            return reply(cmd);
        }
    }
    return {"", "", 1};
}

void FakeTransport::uploadBytes(std::string_view data, const std::string& remotePath)
{
    std::lock_guard lock(m_mutex);
    if (!m_connected)
        throw NotConnectedError();
    m_files[remotePath] = std::string(data);
}

std::string FakeTransport::downloadBytes(const std::string& remotePath)
{
    std::lock_guard lock(m_mutex);
    if (!m_connected)
        throw NotConnectedError();
    const auto file = m_files.find(remotePath);
    if (file == m_files.end())
        throw SshError(FailureCode::SftpStatus, {remotePath}, "No such file");
    return file->second;
}

std::unique_ptr<Terminal> FakeTransport::openTerminal()
{
    std::lock_guard lock(m_mutex);
    if (!m_connected)
        throw NotConnectedError();
    // The terminal gets a copy of the scripts, so each new terminal starts again at the first
    // replies.
    return std::make_unique<ScriptedTerminal>(m_terminalReplies, m_terminalIntervalMs);
}

std::unique_lock<std::recursive_mutex> FakeTransport::exclusive()
{
    return std::unique_lock(m_exclusive);
}

} // namespace keyferry::test
