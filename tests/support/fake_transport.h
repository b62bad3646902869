#pragma once

// A stand-in for the link to the tablet, for window tests that need no real
// SSH and no root: it answers commands by rules the test gives (a command no
// rule knows exits 1 with no output, as a missing file or tool would), keeps
// uploaded files in memory, plays a bluetoothctl terminal from output
// captured from the real tool, and can hold a command until the test lets it
// go. The device logic runs unchanged on top of it.

#include "transport/transport.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace keyferry::test {

class FakeTransport final : public Transport {
public:
    using Reply = std::function<CommandResult(const std::string& cmd)>;

    // Commands that start with `prefix` get this reply; the newest rule wins.
    void on(const std::string& prefix, Reply reply);
    void on(const std::string& prefix, const CommandResult& result);
    // A scan finds these devices ("MAC", name, whether a keyboard).
    struct Device {
        std::string mac, name;
        bool keyboard = true;
    };
    void scanFinds(const std::vector<Device>& devices);
    // What the next pairing terminal prints after the line it is sent: each
    // reply is a list of bursts, played `intervalMs` apart; a line sent again
    // gets the next reply.
    void terminalReplies(std::map<std::string, std::deque<std::vector<std::string>>> replies,
                         int intervalMs = 100);
    // Commands that start with `prefix` wait until release() (or abort()).
    void hold(const std::string& prefix);
    void release();
    // Whether a held command is waiting now.
    bool holding() const;
    // The next connect() fails with this message.
    void refuseNextConnection(const std::string& message);

    std::vector<std::string> commands() const;

    void connect(const std::string& ip, const std::string& password, int port = 22,
                 double timeout = 10) override;
    void abort() override;
    void trustHostKey(const std::string&, const std::string&, const std::string&) override {}
    bool forgetHostKey(const std::string&) override { return false; }
    bool isConnected() const override;
    CommandResult exec(const std::string& cmd, double timeout = 30) override;
    void uploadBytes(std::string_view data, const std::string& remotePath) override;
    std::string downloadBytes(const std::string& remotePath) override;
    std::unique_ptr<Terminal> openTerminal() override;
    std::unique_lock<std::recursive_mutex> exclusive() override;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    std::recursive_mutex m_exclusive;
    bool m_connected = false;
    std::string m_refusal;
    std::vector<std::pair<std::string, Reply>> m_rules;
    std::vector<std::string> m_commands;
    std::map<std::string, std::string> m_files;
    std::map<std::string, std::deque<std::vector<std::string>>> m_terminalReplies;
    int m_terminalIntervalMs = 100;
    std::string m_held;
    bool m_waiting = false;
};

} // namespace keyferry::test
