/*
 * Plays a session from a queue of text bursts, each stamped with the time from which it may be
 * read. send() queues the echo and then the scripted reply; recv() and waitReadable() look only at
 * the front burst. Nothing is locked, so one thread at a time may use it.
 */
#include "support/scripted_terminal.h"

#include <stdexcept>
#include <thread>

namespace keyferry::test {

ScriptedTerminal::ScriptedTerminal(Replies replies, int intervalMs, bool hangUpAfterPair)
    : m_replies(std::move(replies))
    , m_intervalMs(intervalMs)
    , m_hangUpAfterPair(hangUpAfterPair)
{
    queue("Agent registered\r\n" + BLUETOOTHCTL_PROMPT);
}

void ScriptedTerminal::send(std::string_view text)
{
    if (m_closed)
        throw std::runtime_error("closed");
    sent.emplace_back(text.substr(0, text.size() - (text.ends_with('\n') ? 1 : 0)));
    const std::string& line = sent.back();
    queue(line + "\r\n");
    // Output already queued still plays; only then does waitReadable() report the end.
    if (line.rfind("pair ", 0) == 0 && m_hangUpAfterPair)
        m_ended = true;
    auto reply = m_replies.find(line);
    if (reply == m_replies.end() || reply->second.empty()) {
        queue(BLUETOOTHCTL_PROMPT);
        return;
    }
    const auto bursts = reply->second.front();
    reply->second.pop_front();
    // The first burst also waits: at 300 ms, three bursts come due 300, 600 and 900 ms after the
    // line.
    for (std::size_t i = 0; i < bursts.size(); ++i)
        queue(bursts[i], std::chrono::milliseconds(m_intervalMs * static_cast<int>(i + 1)));
}

std::string ScriptedTerminal::recv(std::size_t maxBytes)
{
    if (m_bursts.empty() || m_bursts.front().at > Clock::now())
        return {};
    std::string chunk = m_bursts.front().text.substr(0, maxBytes);
    // What exceeds maxBytes stays in front, already due.
    m_bursts.front().text.erase(0, chunk.size());
    if (m_bursts.front().text.empty())
        m_bursts.pop_front();
    return chunk;
}

bool ScriptedTerminal::waitReadable(double seconds)
{
    if (m_ended && m_bursts.empty())
        return true; // recv() then says the session has ended
    const auto until =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (Clock::now() < until) {
        if (!m_bursts.empty() && m_bursts.front().at <= Clock::now())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A last look, which also serves a wait of zero seconds.
    return !m_bursts.empty() && m_bursts.front().at <= Clock::now();
}

void ScriptedTerminal::queue(const std::string& text, Clock::duration delay)
{
    m_bursts.push_back({text, Clock::now() + delay});
}

} // namespace keyferry::test
