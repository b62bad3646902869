#pragma once

// The program's one SSH-2 session to the tablet, logged in as root.
//
// A command lock serialises connecting, commands and file transfers, so one
// runs at a time and a command's time limit counts from its start. The
// connection itself is read and replaced under a guard of its own, so that
// isConnected() and openTerminal() never wait behind a running command.

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "transport/transport.h"

namespace keyferry {

class Connection;
class ChannelIo;

// An interactive shell on a pseudo-terminal of the session.
class Channel final : public Terminal {
public:
    ~Channel() override;
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    void send(std::string_view text) override;
    // Waits for something to arrive.
    std::string recv(std::size_t maxBytes) override;
    bool waitReadable(double seconds) override;
    void close() override;

private:
    friend class SSHClient;
    explicit Channel(std::unique_ptr<ChannelIo> io);

    std::unique_ptr<ChannelIo> m_io;
    std::string m_pending;
};

class SSHClient final : public Transport {
public:
    // knownHostsFile: where the tablets' host keys are recorded (OpenSSH's line format).
    explicit SSHClient(std::filesystem::path knownHostsFile);
    ~SSHClient() override;
    SSHClient(const SSHClient&) = delete;
    SSHClient& operator=(const SSHClient&) = delete;

    bool isConnected() const override;

    // Closes any current session, then connects to ip:port as root: with the
    // password only when one is given, else with the user's keys and agent.
    void connect(const std::string& ip, const std::string& password, int port = 22,
                 double timeout = 10) override;
    void disconnect();
    // Without waiting for the command lock: a command or transfer that is
    // running fails within a fraction of a second.
    void abort() override;
    void trustHostKey(const std::string& ip, const std::string& keyType,
                      const std::string& keyBase64) override;

    CommandResult exec(const std::string& cmd, double timeout = 30) override;
    void uploadBytes(std::string_view data, const std::string& remotePath) override;
    std::string downloadBytes(const std::string& remotePath) override;
    // Terminal "dumb", 200 x 50, outside the command lock.
    std::unique_ptr<Terminal> openTerminal() override;
    std::unique_lock<std::recursive_mutex> exclusive() override;

    bool forgetHostKey(const std::string& ip) override;
    const std::filesystem::path& knownHostsFile() const { return m_knownHostsFile; }

private:
    std::shared_ptr<Connection> current() const;
    std::shared_ptr<Connection> requireConnection() const;
    void closeConnection();

    const std::filesystem::path m_knownHostsFile;
    // The command lock, waited for without limit; a thread that holds it
    // through exclusive() runs its own commands under it.
    std::recursive_mutex m_lock;
    mutable std::mutex m_connectionGuard;
    std::shared_ptr<Connection> m_connection; // guarded by m_connectionGuard
};

} // namespace keyferry
