// The interactive pairing dialogue: bluetoothctl as the default agent on a
// terminal channel, its prompts recognised by their text and answered.

#include "keyboard/bluetooth.h"
#include "keyboard/bluetoothctl_output.h"

#include "transport/ssh_client.h"
#include "transport/ssh_errors.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <stdexcept>
#include <thread>

namespace keyferry {

namespace {

using Clock = std::chrono::steady_clock;

constexpr double FIRST_WINDOW = 2;
constexpr double SETUP_WINDOW = 1;
constexpr double LOOP_WINDOW = 2;
constexpr double LONGEST_WAIT = 0.1;
constexpr std::size_t LARGEST_RECEIVE = 4096;
constexpr auto QUIT_PAUSE = std::chrono::milliseconds(300);
const std::string FALLBACK_PIN = "3857";
// How long a device that bluetoothd forgot since the scan is looked for again.
constexpr auto RESCAN_LIMIT = std::chrono::seconds(20);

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

// What the channel delivers within a window of `timeout` seconds: it ends
// about 0.1 s after the last byte of a burst, or when the window does.
std::string read_window(TerminalChannel& channel, double timeout)
{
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
    return decode_utf8_lossy(std::move(bytes));
}

// The dialogue about one device, fed with the terminal's output.
class Dialogue {
public:
    Dialogue(TerminalChannel& channel, const std::string& mac, const PasskeyCallback& callback)
        : channel_(channel)
        , mac_(mac)
        , callback_(callback)
        , reader_(mac)
    {
    }

    bool run(double timeout)
    {
        read(FIRST_WINDOW);
        for (const char* setup : {"bluetoothctl", "agent on", "default-agent"}) {
            send(setup);
            read(SETUP_WINDOW);
        }
        send("pair " + mac_);
        pairing_ = true;
        deadline_ = Clock::now() + seconds(timeout);
        while (Clock::now() < deadline_) {
            const auto started = Clock::now();
            const bool any = read(LOOP_WINDOW);
            if (paired_)
                return true;
            if (rescan_until_ && Clock::now() >= *rescan_until_)
                throw BluetoothError(BluetoothError::Reason::NotFound);
            // A channel that has ended answers at once, every time: wait
            // rather than spin until the deadline.
            if (!any && Clock::now() - started < std::chrono::milliseconds(100))
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        throw BluetoothError(BluetoothError::Reason::TimedOut, format_seconds(timeout));
    }

private:
    static Clock::duration seconds(double s)
    {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
    }

    void send(const std::string& line) { channel_.send(line + "\n"); }

    // One window of output, acted upon; false when nothing arrived.
    bool read(double window)
    {
        const std::string text = read_window(channel_, window);
        for (const PairingEvent& event : reader_.feed(text))
            if (pairing_)
                act(event);
        return !text.empty();
    }

    void show(PasskeyDisplay display)
    {
        if (callback_ && display != shown_)
            callback_(display);
        shown_ = std::move(display);
    }

    void act(const PairingEvent& event)
    {
        using Kind = PairingEvent::Kind;
        using Question = PairingEvent::Question;
        using Reason = BluetoothError::Reason;
        switch (event.kind) {
        case Kind::Passkey: show({event.digits, event.typed}); break;
        case Kind::PinCode: show({event.digits, -1}); break;
        case Kind::Question:
            switch (event.question) {
            case Question::ConfirmPasskey:
                show({event.digits, -1});
                send("yes");
                break;
            case Question::EnterPinCode:
                show({FALLBACK_PIN, -1});
                send(FALLBACK_PIN);
                break;
            case Question::EnterPasskey: {
                // Both sides enter the same number: the keyboard's user types
                // the one sent here.
                if (typed_passkey_.empty())
                    typed_passkey_ = random_passkey();
                show({typed_passkey_, -1});
                send(typed_passkey_);
                break;
            }
            case Question::AcceptPairing:
            case Question::AuthorizeService:
                // The user chose this device; its services may connect.
                send("yes");
                break;
            }
            break;
        case Kind::Paired: paired_ = true; break;
        case Kind::Failed: throw BluetoothError(reason_of_error(event.error), event.error);
        case Kind::NoController: throw BluetoothError(Reason::NoBluetooth);
        case Kind::BluetoothOff: throw BluetoothError(Reason::BluetoothOff);
        case Kind::NotAvailable:
            // bluetoothd forgets a device found by a scan soon after the scan
            // ends; one that is still in pairing mode shows up again.
            if (rescan_until_)
                throw BluetoothError(Reason::NotFound);
            rescan_until_ = std::min(deadline_, Clock::now() + RESCAN_LIMIT);
            send("scan on");
            break;
        case Kind::Found:
            if (rescan_until_ && !found_again_) {
                found_again_ = true;
                send("scan off");
                send("pair " + mac_);
            }
            break;
        }
    }

    static std::string random_passkey()
    {
        std::random_device random;
        std::uniform_int_distribution<int> digits(0, 999999);
        char text[8];
        std::snprintf(text, sizeof text, "%06d", digits(random));
        return text;
    }

    TerminalChannel& channel_;
    const std::string& mac_;
    const PasskeyCallback& callback_;
    PairingOutputReader reader_;
    bool pairing_ = false;
    bool paired_ = false;
    Clock::time_point deadline_{};
    std::optional<Clock::time_point> rescan_until_;
    bool found_again_ = false;
    std::optional<PasskeyDisplay> shown_;
    std::string typed_passkey_;
};

} // namespace

bool pair_interactive(TerminalChannel& channel, const std::string& mac,
                      const PasskeyCallback& passkey_callback, double timeout)
{
    std::exception_ptr failure;
    bool paired = false;
    try {
        command_safe_mac(mac);
        paired = Dialogue(channel, mac, passkey_callback).run(timeout);
    } catch (const DeadlineExceeded&) {
        // A wait of the terminal channel ran out between two of the loop's checks.
        failure = std::make_exception_ptr(
            BluetoothError(BluetoothError::Reason::TimedOut, format_seconds(timeout)));
    } catch (...) {
        failure = std::current_exception();
    }
    // Leave bluetoothctl and close the channel on every path.
    try {
        channel.send("quit\n");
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
    command_safe_mac(mac);
    SshTerminal channel(ssh.open_channel());
    return pair_interactive(channel, mac, passkey_callback, timeout);
}

} // namespace keyferry
