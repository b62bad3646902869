/*
 * Runs single bluetoothctl commands over the SSH session and turns their exit codes and printed
 * text into results or exceptions. Addresses are joined to the command lines unquoted, so each one
 * goes through command_safe_mac first. pair_and_connect chains the steps and uses the interactive
 * dialogue instead of pair(), because a keyboard may ask for a passkey. Nothing is remembered
 * between calls: the tablet holds the state, and each function asks it afresh.
 */
#include "bluetooth.h"
#include "text.h"

#include "ssh_client.h"
#include "ssh_errors.h"

#include <algorithm>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace keyferry {

namespace {

using text::lower;
using text::trimmed;

std::string err_or_out(const CommandResult& r)
{
    return r.err.empty() ? r.out : r.err;
}

} // namespace

const std::string& command_safe_mac(const std::string& mac)
{
    // Nothing a shell would act on can pass.
    static const std::regex listing_form("[0-9A-Fa-f:]{17}");
    // Checks only length and characters, not the grouping that is_valid_mac demands. The result
    // refers to the argument, so it must not outlive the caller's string.
    if (!std::regex_match(mac, listing_form))
        throw std::invalid_argument("Not a Bluetooth address: " + mac);
    return mac;
}

bool is_valid_mac(std::string_view text)
{
    static const std::regex mac_form("([0-9A-Fa-f]{2}:){5}[0-9A-Fa-f]{2}");
    return std::regex_match(text.begin(), text.end(), mac_form);
}

std::vector<ScannedDevice> parse_device_lines(const std::string& listing)
{
    static const std::regex device_line(R"(Device\s+([0-9A-Fa-f:]{17})\s+(.+))");
    std::vector<ScannedDevice> devices;
    std::istringstream lines(trimmed(listing));
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        const std::string stripped = trimmed(line);
        // The whole line has to match, so a line with anything in front of "Device" is skipped.
        if (std::regex_match(stripped, m, device_line))
            devices.push_back({m[1], m[2]});
    }
    return devices;
}

std::vector<ScannedDevice> scan_devices(SSHClient& ssh, int timeout)
{
    try {
        // The SSH limit is five seconds longer than the scan's own (20 for 15), so bluetoothctl
        // normally ends by itself.
        ssh.exec("bluetoothctl --timeout " + std::to_string(timeout) + " scan on", timeout + 5);
    } catch (const CommandTimeoutError&) {
        // A scan that outlives its limit has still found what it found.
    }
    return parse_device_lines(ssh.exec("bluetoothctl devices", 30).out);
}

std::string pair(SSHClient& ssh, const std::string& mac)
{
    const auto r = ssh.exec("bluetoothctl pair " + command_safe_mac(mac), 30);
    // An existing pairing counts as success; the text is compared in lower case, so
    // "AlreadyExists" matches.
    if (r.exit_code != 0 && lower(r.out + r.err).find("alreadyexists") == std::string::npos)
        throw std::runtime_error("Pair failed: " + err_or_out(r));
    return r.out;
}

std::string trust(SSHClient& ssh, const std::string& mac)
{
    const auto r = ssh.exec("bluetoothctl trust " + command_safe_mac(mac), 10);
    if (r.exit_code != 0)
        throw std::runtime_error("Trust failed: " + err_or_out(r));
    return r.out;
}

void remove(SSHClient& ssh, const std::string& mac)
{
    // The exit code is ignored, so a refused removal does not stop the caller.
    ssh.exec("bluetoothctl remove " + command_safe_mac(mac), 10);
}

std::string connect(SSHClient& ssh, const std::string& mac)
{
    const auto r = ssh.exec("bluetoothctl connect " + command_safe_mac(mac), 15);
    if (r.exit_code != 0)
        throw std::runtime_error("Connect failed: " + err_or_out(r));
    return r.out;
}

bool get_connection_status(SSHClient& ssh, const std::string& mac)
{
    std::istringstream lines(ssh.exec("bluetoothctl info " + command_safe_mac(mac), 30).out);
    // The first "Connected:" line decides; without one the answer is false.
    for (std::string line; std::getline(lines, line);)
        if (line.find("Connected:") != std::string::npos)
            return lower(line).find("yes") != std::string::npos;
    return false;
}

void pair_and_connect(SSHClient& ssh, const std::string& mac, const std::optional<std::string>& old_mac,
                      const PasskeyCallback& passkey_callback)
{
    // Compared without regard to case, so the same keyboard written differently is not removed
    // just before pairing.
    if (old_mac && !old_mac->empty() && lower(*old_mac) != lower(mac))
        remove(ssh, *old_mac);
    pair_interactive(ssh, mac, passkey_callback);
    trust(ssh, mac);
    connect(ssh, mac);
    if (!get_connection_status(ssh, mac))
        throw std::runtime_error("Pairing succeeded but device is not connected");
}

} // namespace keyferry
