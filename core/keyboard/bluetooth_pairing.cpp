// The interactive pairing dialogue: bluetoothctl as the default agent on a
// terminal channel, its prompts recognised by their text and answered.

#include "keyboard/bluetooth.h"
#include "keyboard/bluetoothctl_output.h"

#include "transport/ssh_errors.h"
#include "transport/transport.h"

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

// What the channel delivers within a window of `timeout` seconds: it ends
// about 0.1 s after the last byte of a burst, or when the window does.
std::string readWindow(Terminal& channel, double timeout)
{
    const auto end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeout));
    std::string bytes;
    for (;;) {
        const double remaining = std::chrono::duration<double>(end - Clock::now()).count();
        if (remaining <= 0)
            break;
        if (channel.waitReadable(std::min(remaining, LONGEST_WAIT))) {
            const std::string chunk = channel.recv(LARGEST_RECEIVE);
            if (chunk.empty())
                break; // the channel has ended
            bytes += chunk;
        } else if (!bytes.empty()) {
            break; // the burst is over
        }
    }
    return decodeUtf8Lossy(std::move(bytes));
}

// The dialogue about one device, fed with the terminal's output.
class Dialogue {
public:
    Dialogue(Terminal& channel, const std::string& mac, const PasskeyCallback& callback)
        : m_channel(channel)
        , m_mac(mac)
        , m_callback(callback)
        , m_reader(mac)
    {
    }

    bool run(double timeout)
    {
        read(FIRST_WINDOW);
        for (const char* setup : {"bluetoothctl", "agent on", "default-agent"}) {
            send(setup);
            read(SETUP_WINDOW);
        }
        send("pair " + m_mac);
        m_pairing = true;
        m_deadline = Clock::now() + seconds(timeout);
        while (Clock::now() < m_deadline) {
            const auto started = Clock::now();
            const bool any = read(LOOP_WINDOW);
            if (m_paired)
                return true;
            if (m_rescanUntil && Clock::now() >= *m_rescanUntil)
                throw BluetoothError(FailureCode::KeyboardNotFound);
            // A channel that has ended answers at once, every time: wait
            // rather than spin until the deadline.
            if (!any && Clock::now() - started < std::chrono::milliseconds(100))
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        throw BluetoothError(FailureCode::PairingTimedOut, formatSeconds(timeout));
    }

private:
    static Clock::duration seconds(double s)
    {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
    }

    void send(const std::string& line) { m_channel.send(line + "\n"); }

    // One window of output, acted upon; false when nothing arrived.
    bool read(double window)
    {
        const std::string text = readWindow(m_channel, window);
        for (const PairingEvent& event : m_reader.feed(text))
            if (m_pairing)
                act(event);
        return !text.empty();
    }

    void show(PasskeyDisplay display)
    {
        if (m_callback && display != m_shown)
            m_callback(display);
        m_shown = std::move(display);
    }

    void act(const PairingEvent& event)
    {
        using Kind = PairingEvent::Kind;
        using Question = PairingEvent::Question;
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
                if (m_typedPasskey.empty())
                    m_typedPasskey = randomPasskey();
                show({m_typedPasskey, -1});
                send(m_typedPasskey);
                break;
            }
            case Question::AcceptPairing:
            case Question::AuthorizeService:
                // The user chose this device; its services may connect.
                send("yes");
                break;
            }
            break;
        case Kind::Paired: m_paired = true; break;
        case Kind::Failed: {
            // Only an error no reason stands for is named to the user.
            const FailureCode failure = failureOfError(event.error);
            throw BluetoothError(failure,
                                 failure == FailureCode::PairingFailed ? event.error : std::string());
        }
        case Kind::NoController: throw BluetoothError(FailureCode::NoBluetooth);
        case Kind::BluetoothOff: throw BluetoothError(FailureCode::BluetoothOff);
        case Kind::NotAvailable:
            // bluetoothd forgets a device found by a scan soon after the scan
            // ends; one that is still in pairing mode shows up again.
            if (m_rescanUntil)
                throw BluetoothError(FailureCode::KeyboardNotFound);
            m_rescanUntil = std::min(m_deadline, Clock::now() + RESCAN_LIMIT);
            send("scan on");
            break;
        case Kind::Found:
            if (m_rescanUntil && !m_foundAgain) {
                m_foundAgain = true;
                send("scan off");
                send("pair " + m_mac);
            }
            break;
        }
    }

    static std::string randomPasskey()
    {
        std::random_device random;
        std::uniform_int_distribution<int> digits(0, 999999);
        char text[8];
        std::snprintf(text, sizeof text, "%06d", digits(random));
        return text;
    }

    Terminal& m_channel;
    const std::string& m_mac;
    const PasskeyCallback& m_callback;
    PairingOutputReader m_reader;
    bool m_pairing = false;
    bool m_paired = false;
    Clock::time_point m_deadline{};
    std::optional<Clock::time_point> m_rescanUntil;
    bool m_foundAgain = false;
    std::optional<PasskeyDisplay> m_shown;
    std::string m_typedPasskey;
};

} // namespace

bool pairInteractive(Terminal& channel, const std::string& mac, const PasskeyCallback& passkeyCallback,
                     double timeout)
{
    std::exception_ptr failure;
    bool paired = false;
    try {
        commandSafeMac(mac);
        paired = Dialogue(channel, mac, passkeyCallback).run(timeout);
    } catch (const DeadlineExceeded&) {
        // A wait of the terminal channel ran out between two of the loop's checks.
        failure =
            std::make_exception_ptr(BluetoothError(FailureCode::PairingTimedOut, formatSeconds(timeout)));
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

bool pairInteractive(Transport& ssh, const std::string& mac, const PasskeyCallback& passkeyCallback,
                     double timeout)
{
    commandSafeMac(mac);
    const auto terminal = ssh.openTerminal();
    return pairInteractive(*terminal, mac, passkeyCallback, timeout);
}

} // namespace keyferry
