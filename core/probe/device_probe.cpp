// Reads what the tablet really has, step by step. The tablet may have been
// changed behind the program's back (through the on-device app, or by a
// firmware update), so nothing here trusts the settings beyond the keyboard
// to look for, and nothing here may stop the window from showing what it found.

#include "probe/device_probe.h"
#include "keyboard/bluetooth.h"
#include "keyboard/bluetoothctl_output.h"
#include "language/layout_patcher.h"
#include "service/service_installer.h"
#include "transport/ssh_client.h"
#include "transport/text.h"

#include <QLoggingCategory>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace keyferry {

namespace {

using text::lower;
using text::trimmed;

Q_LOGGING_CATEGORY(lcProbe, "keyferry.probe")

constexpr double STEP_LIMIT = 5;

bool fits_command_line(const std::string& mac)
{
    try {
        command_safe_mac(mac);
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

// Runs the probe's commands. A step without an answer (time-out, lost link,
// no session) yields nothing and is remembered, so the caller can tell a
// tablet that lacks something from one that could not be asked.
class Steps {
public:
    explicit Steps(SSHClient& ssh)
        : ssh_(ssh)
    {
    }

    std::optional<CommandResult> ask(const std::string& command)
    {
        try {
            return ssh_.exec(command, STEP_LIMIT);
        } catch (...) {
            all_answered_ = false;
            return std::nullopt;
        }
    }

    bool all_answered() const { return all_answered_; }

private:
    SSHClient& ssh_;
    bool all_answered_ = true;
};

void probe_service(Steps& steps, DeviceState& state)
{
    const auto active = steps.ask(std::string("systemctl is-active ") + SERVICE_NAME);
    if (!active)
        return;
    if (active->exit_code == 0) {
        state.service_installed = true;
        return;
    }
    // Enabled but not running (stopped, or failed this boot) still counts as installed.
    const auto unit_file = steps.ask(std::string("test -f ") + SERVICE_PERSISTENT_PATH);
    state.service_installed = unit_file && unit_file->exit_code == 0;
}

// The keyboard named by the tablet's keyboard file. Anything there that is not
// an address (a hand edit, or something planted) names no keyboard: it must
// never reach a command line.
std::string tablet_keyboard_mac(Steps& steps)
{
    const auto file = steps.ask(std::string("cat ") + KEYBOARD_MAC_PATH + " 2>/dev/null");
    if (!file || file->exit_code != 0)
        return {};
    const std::string mac = trimmed(file->out);
    if (mac.empty() || is_valid_mac(mac))
        return mac;
    qCWarning(lcProbe) << "The tablet's keyboard file holds no Bluetooth address; it is ignored";
    return {};
}

// The paired devices' listing. BlueZ before 5.65 knows only "paired-devices"
// and refuses the argument of "devices".
std::optional<std::string> paired_devices(Steps& steps)
{
    const auto listing = steps.ask("bluetoothctl devices Paired");
    if (!listing)
        return std::nullopt;
    if (listing->exit_code == 0)
        return listing->out;
    const auto older = steps.ask("bluetoothctl paired-devices");
    if (!older)
        return std::nullopt;
    return older->out;
}

void probe_keyboard(Steps& steps, DeviceState& state, const std::string& settings_mac,
                    const std::string& settings_name)
{
    const std::string tablet_mac = tablet_keyboard_mac(steps);
    const std::string mac = tablet_mac.empty() ? settings_mac : tablet_mac;
    if (mac.empty())
        return;
    state.keyboard_mac = mac;

    if (const auto listing = paired_devices(steps)) {
        const std::string wanted = lower(mac);
        for (const auto& device : parse_device_lines(*listing)) {
            if (lower(device.mac) == wanted) {
                state.keyboard_paired = true;
                state.keyboard_name = trimmed(device.name);
                break;
            }
        }
    }

    // A listed address is command-safe already; the check stays in case the
    // listing's pattern is ever loosened.
    if (state.keyboard_paired && fits_command_line(mac)) {
        if (const auto info = steps.ask("bluetoothctl info " + mac)) {
            const DeviceInfo device = parse_device_info(info->out);
            state.keyboard_connected = device.connected;
            // A device without a name is listed by its address with dashes.
            if (device.found)
                state.keyboard_name = device.name.empty() ? mac : device.name;
        }
    }

    if (state.keyboard_name.empty())
        state.keyboard_name = settings_name.empty() ? mac : settings_name;
}

void probe_firmware(Steps& steps, DeviceState& state)
{
    const auto release = steps.ask(". /etc/os-release && echo \"$IMG_VERSION\"");
    if (release && release->exit_code == 0)
        state.firmware_version = trimmed(release->out);
}

// A firmware update puts the stock library back but keeps the layout file in
// the home folder: the file then names a layout the tablet no longer has.
void probe_layout(Steps& steps, DeviceState& state)
{
    const auto file = steps.ask(std::string("cat ") + LAYOUT_FILE + " 2>/dev/null");
    if (!file)
        return;
    state.layout_read = true;
    state.layout_key = file->exit_code == 0 ? trimmed(file->out) : "us";
    // An empty file names no layout, so there is nothing that could be lost.
    if (state.layout_key.empty() || state.layout_key == "us")
        return;
    const auto same = steps.ask(std::string("cmp -s ") + LIBEPAPER_PATH + " " + BACKUP_PATH);
    state.layout_active = !(same && same->exit_code == 0);
}

} // namespace

DeviceState verify_device_state(SSHClient& ssh, const std::string& settings_mac,
                                const std::string& settings_name)
{
    DeviceState state;
    try {
        Steps steps(ssh);
        probe_service(steps, state);
        probe_keyboard(steps, state, settings_mac, settings_name);
        probe_firmware(steps, state);
        probe_layout(steps, state);
        state.reached = steps.all_answered();
    } catch (...) {
        // Only running out of memory gets here; the window still gets what was found.
        state.reached = false;
    }
    return state;
}

} // namespace keyferry
