#pragma once

// A bluetoothctl session stand-in for tests that need no tablet: it greets as
// BlueZ 5.66 does, echoes each line it is sent and answers with scripted
// bursts of output, played some milliseconds apart.

#include "transport/transport.h"

#include <chrono>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace keyferry::test {

// bluetoothctl's prompt as BlueZ 5.66 prints it.
inline const std::string BLUETOOTHCTL_PROMPT = "\x1b[0;94m[bluetooth]\x1b[0m# ";

class ScriptedTerminal final : public Terminal {
public:
    // What arrives after each line sent (in turn, when a line is sent again);
    // a line without a reply gets the prompt.
    using Replies = std::map<std::string, std::deque<std::vector<std::string>>>;

    explicit ScriptedTerminal(Replies replies, int intervalMs = 300, bool hangUpAfterPair = false);

    void send(std::string_view text) override;
    std::string recv(std::size_t maxBytes) override;
    bool waitReadable(double seconds) override;
    void close() override { m_closed = true; }

    // The lines sent, without their line feeds.
    std::vector<std::string> sent;
    bool closed() const { return m_closed; }

private:
    using Clock = std::chrono::steady_clock;
    struct Burst {
        std::string text;
        Clock::time_point at;
    };
    void queue(const std::string& text, Clock::duration delay = {});

    std::deque<Burst> m_bursts;
    Replies m_replies;
    int m_intervalMs;
    bool m_hangUpAfterPair;
    bool m_ended = false;
    bool m_closed = false;
};

} // namespace keyferry::test
