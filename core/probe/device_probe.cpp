// Reads what the tablet really has, step by step. The tablet may have been
// changed behind the program's back (through the on-device app, or by a
// firmware update), so nothing here trusts the settings beyond the keyboard
// to look for, and nothing here may stop the window from showing what it found.

#include "probe/device_probe.h"
#include "keyboard/bluetooth.h"
#include "keyboard/bluetoothctl_output.h"
#include "language/keymap_table.h"
#include "language/layout_patcher.h"
#include "layouts.h"
#include "outcome/text.h"
#include "safety/tablet_guard.h"
#include "service/service_installer.h"
#include "transport/transport.h"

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

bool fitsCommandLine(const std::string& mac)
{
    try {
        commandSafeMac(mac);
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
    explicit Steps(Transport& ssh)
        : m_ssh(ssh)
    {
    }

    std::optional<CommandResult> ask(const std::string& command)
    {
        try {
            return m_ssh.exec(command, STEP_LIMIT);
        } catch (...) {
            ++m_misses;
            return std::nullopt;
        }
    }

    int misses() const { return m_misses; }

private:
    Transport& m_ssh;
    int m_misses = 0;
};

// Runs one part of the probe; true when each of its steps got an answer.
template <class Part> bool answered(Steps& steps, Part&& part)
{
    const int before = steps.misses();
    part();
    return steps.misses() == before;
}

void probeService(Steps& steps, DeviceState& state)
{
    const auto active = steps.ask(std::string("systemctl is-active ") + SERVICE_NAME);
    if (!active)
        return;
    if (active->exitCode == 0) {
        state.serviceInstalled = true;
        return;
    }
    // Enabled but not running (stopped, or failed this boot) still counts as installed.
    const auto unitFile = steps.ask(std::string("test -f ") + SERVICE_PERSISTENT_PATH);
    state.serviceInstalled = unitFile && unitFile->exitCode == 0;
}

// The keyboard named by the tablet's keyboard file. Anything there that is not
// an address (a hand edit, or something planted) names no keyboard: it must
// never reach a command line.
std::string tabletKeyboardMac(Steps& steps)
{
    const auto file = steps.ask(std::string("cat ") + KEYBOARD_MAC_PATH + " 2>/dev/null");
    if (!file || file->exitCode != 0)
        return {};
    std::string mac = trimmed(file->out);
    if (mac.empty() || isValidMac(mac))
        return mac;
    qCWarning(lcProbe) << "The tablet's keyboard file holds no Bluetooth address; it is ignored";
    return {};
}

// The paired devices' listing. BlueZ before 5.65 knows only "paired-devices"
// and refuses the argument of "devices".
std::optional<std::string> pairedDevices(Steps& steps)
{
    const auto listing = steps.ask("bluetoothctl devices Paired");
    if (!listing)
        return std::nullopt;
    if (listing->exitCode == 0)
        return listing->out;
    const auto older = steps.ask("bluetoothctl paired-devices");
    if (!older)
        return std::nullopt;
    return older->out;
}

void probeKeyboard(Steps& steps, DeviceState& state, const std::string& settingsMac,
                   const std::string& settingsName)
{
    const std::string tabletMac = tabletKeyboardMac(steps);
    const std::string mac = tabletMac.empty() ? settingsMac : tabletMac;
    if (mac.empty())
        return;
    state.keyboardMac = mac;

    if (const auto listing = pairedDevices(steps)) {
        const std::string wanted = lower(mac);
        for (const auto& device : parseDeviceLines(*listing)) {
            if (lower(device.mac) == wanted) {
                state.keyboardPaired = true;
                state.keyboardName = trimmed(device.name);
                break;
            }
        }
    }

    // A listed address is command-safe already; the check stays in case the
    // listing's pattern is ever loosened.
    if (state.keyboardPaired && fitsCommandLine(mac)) {
        if (const auto info = steps.ask("bluetoothctl info " + mac)) {
            const DeviceInfo device = parseDeviceInfo(info->out);
            state.keyboardConnected = device.connected;
            state.keyboardKind = device.kind;
            state.keyboardBattery = device.battery.value_or(-1);
            // A device without a name is listed by its address with dashes.
            if (device.found)
                state.keyboardName = device.name.empty() ? mac : device.name;
        }
    }

    if (state.keyboardName.empty())
        state.keyboardName = settingsName.empty() ? mac : settingsName;
}

void probeFirmware(Steps& steps, DeviceState& state)
{
    const auto release = steps.ask(". /etc/os-release && echo \"$IMG_VERSION\"");
    if (release && release->exitCode == 0)
        state.firmwareVersion = trimmed(release->out);
}

bool isCatalogueKey(const std::string& key)
{
    return layouts::findLayout(key) != nullptr;
}

// A firmware update puts a stock library back but keeps the layout file in
// the home folder: the file then names a layout the tablet no longer has.
// What the library has is read from its own table, which the tablet prints:
// it carries a layout when every field that layout's patch writes holds its
// value, and is the firmware's own otherwise.
void probeLayout(Steps& steps, DeviceState& state)
{
    const auto file = steps.ask(std::string("cat ") + LAYOUT_FILE + " 2>/dev/null");
    if (file) {
        state.layoutRead = true;
        state.layoutKey = file->exitCode == 0 ? trimmed(file->out) : "us";
    }
    if (const auto stale = steps.ask(staleInterfaceCommand()))
        state.libraryLoaded = stale->out.find("interface=stale") == std::string::npos;
    const auto dump = steps.ask(tableDumpCommand(LIBEPAPER_PATH));
    const auto table = dump && dump->exitCode == 0 ? tableFromDump(dump->out) : std::nullopt;
    if (!table)
        return;
    const KeymapIdentity identity = identifyKeymapTable(*table);
    state.libraryKeymap = identity.name(state.layoutKey);
    const bool layoutFileFound = file && file->exitCode == 0;
    if (layoutFileFound && isCatalogueKey(state.layoutKey))
        state.layoutActive = identity.carries(state.layoutKey);
    else if (file && !layoutFileFound && !identity.isStock())
        // The layout file is gone (a restore on the other root partition)
        // while this partition's library still holds a layout: that is the
        // language the tablet types.
        state.layoutKey = state.libraryKeymap;
}

} // namespace

DeviceState verifyDeviceState(Transport& ssh, const std::string& settingsMac, const std::string& settingsName)
{
    DeviceState state;
    try {
        Steps steps(ssh);
        state.serviceRead = answered(steps, [&] { probeService(steps, state); });
        state.keyboardRead = answered(steps, [&] { probeKeyboard(steps, state, settingsMac, settingsName); });
        state.firmwareRead = answered(steps, [&] { probeFirmware(steps, state); });
        probeLayout(steps, state);
    } catch (...) {
        // Only running out of memory gets here; the window still gets what was found.
    }
    return state;
}

} // namespace keyferry
