#include "keyboard/bluetooth.h"
#include "keyboard/bluetoothctl_output.h"
#include "outcome/text.h"

#include "transport/ssh_errors.h"
#include "transport/transport.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <random>
#include <set>
#include <stdexcept>

namespace keyferry {

namespace {

using text::lower;
using text::trimmed;

std::string errOrOut(const CommandResult& r)
{
    return r.err.empty() ? r.out : r.err;
}

bool isHex(char c)
{
    // Plain ranges do not depend on the locale and accept a negative char, for which std::isxdigit
    // is undefined.
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// What a failed bluetoothctl command said: bluetoothd's error name when it
// gave one ("Failed to remove device: org.bluez.Error.Failed"), else its first
// line, else its exit code.
std::string failureReason(const CommandResult& r)
{
    constexpr std::string_view ERROR_PREFIX = "org.bluez.Error.";
    for (const std::string& shown : visibleLines(errOrOut(r))) {
        std::string line = trimmed(shown);
        if (line.empty())
            continue;
        const auto at = line.find(ERROR_PREFIX);
        if (at == std::string::npos)
            return line;
        const auto start = at + ERROR_PREFIX.size();
        // The name ends at the next blank or tab, or with the line: "org.bluez.Error.Failed (x)"
        // gives "Failed".
        const auto end = line.find_first_of(" \t", start);
        return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }
    return "exit code " + std::to_string(r.exitCode);
}

// Each device's "bluetoothctl info", in one remote command. Every block
// starts with a line that holds a number the tablet cannot guess, so a
// device name cannot pass for the start of another device's block.
std::map<std::string, DeviceInfo> describeDevices(Transport& ssh, const std::vector<ScannedDevice>& devices)
{
    std::random_device random;
    // Drawn afresh for each call, so a marker seen in earlier output is of no use in a later one.
    const std::string marker = "KF-INFO-" + std::to_string(random()) + std::to_string(random());
    std::string command;
    for (const auto& device : devices)
        command +=
            "echo " + marker + " " + commandSafeMac(device.mac) + "; bluetoothctl info " + device.mac + "; ";
    // The closing "true" completes the chain after the last "; " and makes it end with exit code 0
    // whatever the queries returned. The time limit grows with the list: five devices get 10 + 2 *
    // 5 = 20 seconds.
    const std::string out = ssh.exec(command + "true", 10 + 2 * static_cast<double>(devices.size())).out;

    std::map<std::string, DeviceInfo> infos;
    std::size_t at = out.find(marker + " ");
    while (at != std::string::npos) {
        // A marker line without its line feed was cut off, and no block follows it.
        const std::size_t body = out.find('\n', at);
        if (body == std::string::npos)
            break;
        // Lower case here and in the lookup in scanDevices(), so the two match however the address
        // was written.
        const std::string mac =
            lower(trimmed(out.substr(at + marker.size() + 1, body - at - marker.size() - 1)));
        // For the last block `next` is npos; the length computed from it is then far too large,
        // and substr cuts it to the end of the text.
        const std::size_t next = out.find(marker + " ", body);
        infos[mac] = parseDeviceInfo(std::string_view(out).substr(body + 1, next - body - 1));
        at = next;
    }
    return infos;
}

} // namespace

BluetoothError::BluetoothError(FailureCode code, const std::string& argument)
    : DeviceError(code, argument.empty() ? std::vector<std::string>{} : std::vector<std::string>{argument})
{
}

// Takes the bare name, without "org.bluez.Error." in front, and matches it exactly: "PageTimeout"
// gives KeyboardNoAnswer. A name not in the table becomes the general PairingFailed.
FailureCode failureOfError(const std::string& name)
{
    static const std::map<std::string, FailureCode> reasons = {
        {"ConnectionAttemptFailed", FailureCode::KeyboardNoAnswer},
        {"PageTimeout", FailureCode::KeyboardNoAnswer},
        {"ConnectionRefused", FailureCode::KeyboardNoAnswer},
        {"AuthenticationFailed", FailureCode::CodeRefused},
        {"AuthenticationCanceled", FailureCode::PairingCanceled},
        {"AuthenticationRejected", FailureCode::PairingRejected},
        {"AuthenticationTimeout", FailureCode::PasskeyNotTyped},
        {"NotReady", FailureCode::BluetoothOff},
        {"InProgress", FailureCode::BluetoothBusy},
        {"DoesNotExist", FailureCode::KeyboardNotFound},
    };
    const auto found = reasons.find(name);
    return found == reasons.end() ? FailureCode::PairingFailed : found->second;
}

// Checks the length and the characters but not where the colons stand; isValidMac() does that. It
// returns its own argument by reference, so the result lives no longer than the string passed in.
const std::string& commandSafeMac(const std::string& mac)
{
    // Nothing a shell would act on can pass.
    if (mac.size() != 17 || !std::all_of(mac.begin(), mac.end(), [](char c) { return c == ':' || isHex(c); }))
        throw std::invalid_argument("Not a Bluetooth address: " + mac);
    return mac;
}

bool isValidMac(std::string_view text)
{
    if (text.size() != 17)
        return false;
    // Places 2, 5, 8, 11 and 14 must hold colons and the other twelve hex digits, as in
    // "AA:BB:CC:DD:EE:FF".
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i % 3 == 2 ? text[i] != ':' : !isHex(text[i]))
            return false;
    return true;
}

std::vector<ScannedDevice> parseDeviceLines(const std::string& listing)
{
    std::vector<ScannedDevice> devices;
    std::set<std::string> seen;
    for (const std::string& shown : visibleLines(listing)) {
        // "Device", white space, 17 address characters, white space, the name.
        const std::string line = trimmed(shown);
        // The shortest line that fits is 26 characters: "Device", a blank, the address, a blank
        // and a one-letter name. The length is tested before line[6] is read, which keeps that
        // index in range.
        if (line.rfind("Device", 0) != 0 || line.size() < 6 + 1 + 17 + 1 + 1 ||
            !std::isspace(static_cast<unsigned char>(line[6])))
            continue;
        const std::size_t macAt = line.find_first_not_of(" \t", 6);
        const std::string mac = line.substr(macAt, 17);
        // Further blanks before the address can leave fewer than 17 characters from macAt on, so
        // the length is checked again.
        if (mac.size() != 17 ||
            !std::all_of(mac.begin(), mac.end(), [](char c) { return c == ':' || isHex(c); }))
            continue;
        if (macAt + 17 >= line.size() || !std::isspace(static_cast<unsigned char>(line[macAt + 17])))
            continue;
        const std::string name = trimmed(line.substr(macAt + 17));
        // The first line for an address wins, and upper and lower case count as the same address.
        if (name.empty() || !seen.insert(lower(mac)).second)
            continue;
        devices.push_back({mac, name});
    }
    return devices;
}

std::vector<ScannedDevice> scanDevices(Transport& ssh, int timeout)
{
    try {
        // SSH waits five seconds longer than the scan itself: with a timeout of 10 it allows 15,
        // so bluetoothctl normally ends by its own clock.
        const auto scan =
            ssh.exec("bluetoothctl --timeout " + std::to_string(timeout) + " scan on", timeout + 5);
        // The exit code is not looked at; the reasons are read from both streams. The line feed
        // between them keeps the last line of one from running into the first of the other.
        for (const std::string& line : visibleLines(scan.out + "\n" + scan.err)) {
            if (line.rfind("Failed to start discovery: ", 0) == 0 &&
                line.find("NotReady") != std::string::npos)
                throw BluetoothError(FailureCode::BluetoothOff);
            if (line == "No default controller available")
                throw BluetoothError(FailureCode::NoBluetooth);
        }
    } catch (const CommandTimeoutError&) {
        // A scan that outlives its limit has still found what it found.
    }
    const auto listed = parseDeviceLines(ssh.exec("bluetoothctl devices", 30).out);
    if (listed.empty())
        return {};

    const auto infos = describeDevices(ssh, listed);
    std::vector<ScannedDevice> devices;
    for (ScannedDevice device : listed) {
        const auto info = infos.find(lower(device.mac));
        // Gone since the listing, or a line that a name's line feed made.
        if (info == infos.end() || !info->second.found)
            continue;
        // The name from the info query replaces the listed one. A device without a name shows its
        // address instead, and `named` lets callers tell the two apart.
        device.named = !info->second.name.empty();
        device.name = device.named ? info->second.name : device.mac;
        device.keyboard = info->second.isKeyboard();
        device.kind = info->second.kind;
        devices.push_back(std::move(device));
    }
    // Keyboards first, then devices that say nothing of their kind (a Low
    // Energy keyboard may be one of them), then every other kind.
    const auto rank = [](const ScannedDevice& d) {
        return d.keyboard ? 0 : d.kind == DeviceKind::Unknown ? 1 : 2;
    };
    // Stable, so devices of equal rank keep bluetoothctl's order: a phone, an unknown device and a
    // keyboard come out as keyboard, unknown, phone.
    std::stable_sort(devices.begin(), devices.end(),
                     [&](const ScannedDevice& a, const ScannedDevice& b) { return rank(a) < rank(b); });
    return devices;
}

std::string pair(Transport& ssh, const std::string& mac)
{
    const auto r = ssh.exec("bluetoothctl pair " + commandSafeMac(mac), 30);
    // A device that is paired already counts as success. The output is lowered first, so
    // "AlreadyExists" is found in any spelling of its case.
    if (r.exitCode != 0 && lower(r.out + r.err).find("alreadyexists") == std::string::npos)
        throw DeviceError(FailureCode::PairCommandFailed, {}, commandDetail(r.exitCode, r.out, r.err));
    return r.out;
}

std::string trust(Transport& ssh, const std::string& mac)
{
    const auto r = ssh.exec("bluetoothctl trust " + commandSafeMac(mac), 10);
    if (r.exitCode != 0)
        throw DeviceError(FailureCode::TrustFailed, {}, commandDetail(r.exitCode, r.out, r.err));
    return r.out;
}

void remove(Transport& ssh, const std::string& mac)
{
    const auto r = ssh.exec("bluetoothctl remove " + commandSafeMac(mac), 10);
    if (r.exitCode == 0)
        return;
    // A device bluetoothd has no record of is as removed as it gets
    // ("Device ... not available"); one it still lists stays paired and
    // trusted, and reconnects.
    if (!parseDeviceInfo(ssh.exec("bluetoothctl info " + mac, 10).out).found)
        return;
    // Reached only when the info query still finds the device. The reason comes from the failed
    // remove command, not from that query.
    throw BluetoothError(FailureCode::KeyboardNotRemoved, failureReason(r));
}

std::string connect(Transport& ssh, const std::string& mac)
{
    const auto r = ssh.exec("bluetoothctl connect " + commandSafeMac(mac), 15);
    // bluetoothd refuses to connect a device that is connected already.
    if (r.exitCode != 0 && (r.out + r.err).find("org.bluez.Error.AlreadyConnected") == std::string::npos)
        throw DeviceError(FailureCode::ConnectCommandFailed, {}, commandDetail(r.exitCode, r.out, r.err));
    return r.out;
}

bool getConnectionStatus(Transport& ssh, const std::string& mac)
{
    return parseDeviceInfo(ssh.exec("bluetoothctl info " + commandSafeMac(mac), 30).out).connected;
}

void pairAndConnect(Transport& ssh, const std::string& mac, const std::optional<std::string>& oldMac,
                    const PasskeyCallback& passkeyCallback)
{
    // Each step throws on failure and so stops the ones after it. The old keyboard goes last: when
    // the new one cannot be paired or connected, the old pairing is still there to type with.
    pairInteractive(ssh, mac, passkeyCallback);
    trust(ssh, mac);
    connect(ssh, mac);
    // Asks for the state itself, since connect() succeeding says only that the command was
    // accepted or the device was connected already.
    if (!getConnectionStatus(ssh, mac))
        throw DeviceError(FailureCode::PairedNotConnected);
    // Compared without regard to case, so pairing the same keyboard again does not remove it. If
    // this removal throws, the new keyboard is already connected.
    if (oldMac && !oldMac->empty() && lower(*oldMac) != lower(mac))
        remove(ssh, *oldMac);
}

} // namespace keyferry
