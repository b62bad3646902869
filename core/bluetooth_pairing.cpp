// The interactive pairing dialogue: bluetoothctl as the default agent on a
// terminal channel, its prompts recognised by their text and answered.

#include "bluetooth.h"

#include "ssh_client.h"
#include "ssh_errors.h"

#include <algorithm>
#include <chrono>
#include <regex>
#include <stdexcept>
#include <thread>

namespace keyferry {

namespace {

using Clock = std::chrono::steady_clock;

// The windows are upper bounds in seconds for _read_available, which returns sooner once a burst
// of output has ended.
constexpr double FIRST_WINDOW = 2;
constexpr double SETUP_WINDOW = 1;
constexpr double LOOP_WINDOW = 2;
// Also the length of silence, in seconds, that marks the end of a burst.
constexpr double LONGEST_WAIT = 0.1;
constexpr std::size_t LARGEST_RECEIVE = 4096;
constexpr auto QUIT_PAUSE = std::chrono::milliseconds(300);
// Used when the prompt asks for a PIN without naming one: the same digits go to bluetoothctl and
// to the user, so both sides agree.
const std::string FALLBACK_PIN = "3857";

// The SSH terminal channel as the dialogue sees it.
class SshTerminal final : public TerminalChannel {
public:
    explicit SshTerminal(std::unique_ptr<Channel> channel)
        : channel_(std::move(channel))
    {
    }
    void send(std::string_view text) override { channel_->send(text); }
    std::string recv(std::size_t max_bytes) override { return channel_->recv(max_bytes); }
    bool wait_readable(double seconds) override { return channel_->wait_readable(seconds); }
    void close() override { channel_->close(); }

private:
    std::unique_ptr<Channel> channel_;
};

std::string squeezed(std::string text)
{
    // Only spaces go, so "already exists" and "alreadyexists" become the same text; line breaks
    // stay.
    std::erase(text, ' ');
    return text;
}

struct Dialogue {
    // Both references are borrowed and must outlive the dialogue.
    TerminalChannel& channel;
    const PasskeyCallback& callback;
    bool passkey_sent = false;

    void show(const std::string& digits)
    {
        // Only the first digits reach the callback; a prompt that is printed again or a later
        // number is not reported. The flag is set even when there is no callback.
        if (callback && !passkey_sent)
            callback(digits);
        passkey_sent = true;
    }

    enum class Outcome { KeepWaiting, Paired };

    Outcome decide(const std::string& raw)
    {
        const PairingStep step = _pairing_step(raw);
        // The digits are shown before the answer is sent, so the user has them by the time
        // bluetoothctl moves on.
        if (!step.show.empty())
            show(step.show);
        if (!step.answer.empty())
            _send_line(channel, step.answer);
        if (step.kind == PairingStep::Kind::Failed)
            throw std::runtime_error(step.error);
        return step.kind == PairingStep::Kind::Paired ? Outcome::Paired : Outcome::KeepWaiting;
    }

    bool run(const std::string& mac, double timeout)
    {
        // The overload that takes a TerminalChannel has no check of its own, so this one keeps an
        // unsuitable address out of the pair line.
        command_safe_mac(mac);
        // Whatever the terminal prints first is read and dropped, as are the replies to the setup
        // lines, so that decide() does not judge them.
        _read_available(channel, FIRST_WINDOW);
        // The order matters: the first line starts bluetoothctl in the shell, and the other two
        // are typed at its prompt, registering the agent before making it the default.
        for (const char* setup : {"bluetoothctl", "agent on", "default-agent"}) {
            _send_line(channel, setup);
            _read_available(channel, SETUP_WINDOW);
        }
        _send_line(channel, "pair " + mac);
        // The clock starts after the setup, which can itself take about 5 seconds (2 + 3 × 1). The
        // last window may also run up to 2 seconds past the deadline.
        const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                 std::chrono::duration<double>(timeout));
        while (Clock::now() < deadline) {
            const auto started = Clock::now();
            const std::string window = _read_available(channel, LOOP_WINDOW);
            if (!window.empty() && decide(window) == Outcome::Paired)
                return true;
            // A channel that has ended answers at once, every time: wait
            // rather than spin until the deadline.
            if (window.empty() && Clock::now() - started < std::chrono::milliseconds(100))
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        throw std::runtime_error("Pairing timed out after " + format_seconds(timeout) + "s");
    }
};

PairingStep step(PairingStep::Kind kind, std::string show = {}, std::string answer = {},
                 std::string error = {})
{
    return {kind, std::move(show), std::move(answer), std::move(error)};
}

} // namespace

// Judges one window of output without touching the channel; decide() carries out the result. For
// example, "Confirm passkey 123456 (yes/no)" gives KeepWaiting with "123456" to show and "yes" to
// send.
PairingStep _pairing_step(const std::string& raw)
{
    static const std::regex confirm(R"(confirm passkey\s+(\d+)\s+\(yes/no\))");
    static const std::regex pin_code(R"(pin code:\s*(\d+))");
    static const std::regex passkey(R"(passkey:\s*(\d+))");
    using Kind = PairingStep::Kind;

    // Colour codes go first, since one in the middle of a prompt would keep the patterns below
    // from matching. The text must then stay alive and unchanged while m is in use, because m
    // points into it.
    std::string text = _strip_ansi(raw);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string tight = squeezed(text);
    std::smatch m;

    // The first rule that matches the window applies.
    if (tight.find("alreadyexists") != std::string::npos)
        return step(Kind::Paired);
    if (std::regex_search(text, m, confirm))
        return step(Kind::KeepWaiting, m[1], "yes");
    // Nothing is sent here: the user types these digits on the keyboard, and the loop waits for
    // the outcome.
    if (std::regex_search(text, m, pin_code) || std::regex_search(text, m, passkey))
        return step(Kind::KeepWaiting, m[1]);
    // Reached only when no digits follow "pin code:", as the rule above would have taken them.
    if (text.find("enter pin code") != std::string::npos)
        return step(Kind::KeepWaiting, FALLBACK_PIN, FALLBACK_PIN);
    // Stands before the failure rules, so a window that holds both a success and a failure text
    // counts as paired.
    if (text.find("pairing successful") != std::string::npos || text.find("paired: yes") != std::string::npos)
        return step(Kind::Paired);
    if (tight.find("authenticationfailed") != std::string::npos)
        return {
            Kind::Failed,
            {},
            {},
            "Authentication failed \u2014 keyboard may require a PIN that couldn't be entered automatically"};
    if (tight.find("authenticationcanceled") != std::string::npos)
        return step(Kind::Failed, {}, {}, "Pairing was canceled");
    if (tight.find("authenticationrejected") != std::string::npos)
        return step(Kind::Failed, {}, {}, "Pairing was rejected by the keyboard");
    if (tight.find("connectionrefused") != std::string::npos)
        return step(Kind::Failed, {}, {}, "Connection refused by the keyboard");
    // Unknown output is no error; the dialogue goes on until a later window decides or the
    // deadline passes.
    return step(Kind::KeepWaiting);
}

void _send_line(TerminalChannel& channel, const std::string& text)
{
    // The line feed stands for the Enter key; without it the text would sit unread at the prompt.
    channel.send(text + "\n");
}

std::string _read_available(TerminalChannel& channel, double timeout)
{
    // Ends in one of three ways: the time is up, the channel has closed, or output has come and
    // then paused. With a timeout of 2, a burst that stops at 0.5 seconds returns at about 0.6,
    // while silence takes the full 2 and gives an empty string.
    const auto end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeout));
    std::string bytes;
    for (;;) {
        const double remaining = std::chrono::duration<double>(end - Clock::now()).count();
        if (remaining <= 0)
            break;
        if (channel.wait_readable(std::min(remaining, LONGEST_WAIT))) {
            const std::string chunk = channel.recv(LARGEST_RECEIVE);
            if (chunk.empty())
                break; // the channel has ended
            bytes += chunk;
        } else if (!bytes.empty()) {
            break; // the burst is over
        }
    }
    // Decoded only once everything is joined, so a multi-byte character split between two chunks
    // stays whole.
    return decode_utf8_lossy(std::move(bytes));
}

std::string _strip_ansi(const std::string& text)
{
    // Matches escape sequences whose parameters are digits and semicolons, so
    // "\x1b[0;94mPaired\x1b[0m" becomes "Paired"; other kinds stay in the text.
    static const std::regex escape("\x1b\\[[0-9;]*[a-zA-Z]");
    return std::regex_replace(text, escape, "");
}

bool pair_interactive(TerminalChannel& channel, const std::string& mac,
                      const PasskeyCallback& passkey_callback, double timeout)
{
    // An error is kept here instead of leaving at once, so that the clean-up below runs before the
    // caller sees it.
    std::exception_ptr failure;
    bool paired = false;
    try {
        paired = Dialogue{channel, passkey_callback}.run(mac, timeout);
    } catch (const DeadlineExceeded&) {
        // A wait of the terminal channel ran out between two of the loop's checks.
        failure = std::make_exception_ptr(
            std::runtime_error("Pairing timed out after " + format_seconds(timeout) + "s"));
    } catch (...) {
        failure = std::current_exception();
    }
    // Leave bluetoothctl and close the channel on every path.
    try {
        // The pause gives bluetoothctl time to act on "quit" before the channel goes. Sending and
        // closing have separate try blocks, so a failed send on a dead link cannot prevent the
        // close, and neither can replace the stored error.
        _send_line(channel, "quit");
        std::this_thread::sleep_for(QUIT_PAUSE);
    } catch (...) {
    }
    try {
        channel.close();
    } catch (...) {
    }
    if (failure)
        std::rethrow_exception(failure);
    return paired;
}

bool pair_interactive(SSHClient& ssh, const std::string& mac, const PasskeyCallback& passkey_callback,
                      double timeout)
{
    // Checked before the channel is opened, so a bad address costs no round trip.
    command_safe_mac(mac);
    SshTerminal channel(ssh.open_channel());
    // The adapter lives on this stack frame and owns the SSH channel until the dialogue has
    // returned.
    return pair_interactive(channel, mac, passkey_callback, timeout);
}

} // namespace keyferry
