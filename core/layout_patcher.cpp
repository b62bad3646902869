#include "layout_patcher.h"

#include "layouts.h"
#include "ssh_client.h"
#include "writable_root.h"

#include <QLoggingCategory>

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <vector>

namespace keyferry {

namespace {

Q_LOGGING_CATEGORY(lcPatcher, "keyferry.patcher")

constexpr std::size_t TABLE_SIZE = ENTRY_SIZE * ENTRY_COUNT;

// New files are written beside their final place and renamed over it, so a
// transfer that breaks off never leaves a half-written library behind. The
// names are hidden and do not end in .so, so no plugin loader picks them up.
constexpr const char* LIBEPAPER_TEMP = "/usr/lib/plugins/platforms/.libepaper.keyferry-new";
constexpr const char* BACKUP_TEMP = "/home/root/.keyferry/.libepaper.orig.keyferry-new";

// A switch and a restore must never interleave: the second could take a
// patched library for the stock one.
std::mutex& patcher_mutex()
{
    static std::mutex mutex;
    return mutex;
}

struct Target {
    uint16_t keycode;
    uint16_t plain;
    uint16_t shift;
    uint32_t plain_qt;
    uint32_t shift_qt;
};

// The stock table has dead accents on these two keys; without a row of the
// layout they get the US brackets.
constexpr Target DEAD_KEY_DEFAULTS[] = {
    {26, 0x5B, 0x7B, 0x5B, 0x7B},
    {27, 0x5D, 0x7D, 0x5D, 0x7D},
};

uint16_t read_u16(const std::string& data, std::size_t at)
{
    return static_cast<uint16_t>(static_cast<unsigned char>(data[at]) |
                                 static_cast<unsigned char>(data[at + 1]) << 8);
}

uint32_t read_u32(const std::string& data, std::size_t at)
{
    return read_u16(data, at) | static_cast<uint32_t>(read_u16(data, at + 2)) << 16;
}

void write_u16(std::string& data, std::size_t at, uint16_t value)
{
    data[at] = static_cast<char>(value & 0xFF);
    data[at + 1] = static_cast<char>(value >> 8);
}

void write_u32(std::string& data, std::size_t at, uint32_t value)
{
    write_u16(data, at, static_cast<uint16_t>(value & 0xFFFF));
    write_u16(data, at + 2, static_cast<uint16_t>(value >> 16));
}

std::size_t entry_offset(std::size_t index)
{
    return US_KEYMAP_OFFSET + ENTRY_SIZE * index;
}

// One level of one key: the character always; the Qt key code and the
// dead-key mark only where a dead key comes or goes, so that Ctrl shortcuts,
// which follow the Qt key code, keep their US places.
void patch_level(std::string& data, std::size_t entry, uint16_t code_point, uint32_t qt_code)
{
    write_u16(data, entry + 2, code_point);
    const uint32_t current = read_u32(data, entry + 4);
    if (layouts::is_dead_key(qt_code)) {
        write_u32(data, entry + 4, qt_code);
        write_u16(data, entry + 10, 1);
    } else if (layouts::is_dead_key(current)) {
        write_u32(data, entry + 4, qt_code);
        write_u16(data, entry + 10, 0);
    }
}

std::vector<Target> targets_of(const layouts::Layout& layout)
{
    std::vector<Target> targets;
    for (const auto& m : layout.letters)
        targets.push_back({m.keycode, m.lower, m.upper, m.qt_key, m.qt_key});
    for (const auto& m : layout.punct)
        targets.push_back({m.keycode, m.plain, m.shift, m.plain_qt, m.shift_qt});
    for (const auto& d : DEAD_KEY_DEFAULTS)
        if (std::none_of(targets.begin(), targets.end(),
                         [&](const Target& t) { return t.keycode == d.keycode; }))
            targets.push_back(d);
    return targets;
}

// Both libraries come from the same build: equal but for the keymap table.
bool same_build(const std::string& a, const std::string& b)
{
    const std::size_t end = US_KEYMAP_OFFSET + TABLE_SIZE;
    return a.size() == b.size() && a.size() >= end &&
           a.compare(0, US_KEYMAP_OFFSET, b, 0, US_KEYMAP_OFFSET) == 0 &&
           a.compare(end, std::string::npos, b, end, std::string::npos) == 0;
}

[[noreturn]] void refuse_unsupported(const std::string& problem)
{
    throw std::runtime_error(
        "This firmware is not supported; nothing was changed.\n"
        "Its display library (libepaper.so) has no keyboard table where KeyFerry expects "
        "one: " +
        problem + ".");
}

void write_file_atomically(SSHClient& ssh, const std::string& path, const std::string& temp,
                           const std::string& data)
{
    ssh.upload_bytes(data, temp);
    const auto check =
        ssh.exec("if [ \"$(wc -c < " + temp + ")\" -eq " + std::to_string(data.size()) + " ]; then mv -f " +
                     temp + " " + path + " && sync; else rm -f " + temp + "; exit 1; fi",
                 30);
    if (check.exit_code != 0)
        throw std::runtime_error("The library did not arrive whole on the Move; " + path +
                                 " was left as it was");
}

// Stops the interface, writes the library inside the read-write bracket and
// starts the interface again, whatever happened in between.
void install_library(SSHClient& ssh, const std::string& data)
{
    ssh.exec("systemctl stop xochitl", 15);
    guarded(
        [&] {
            with_writable_root(ssh, 10,
                               [&] { write_file_atomically(ssh, LIBEPAPER_PATH, LIBEPAPER_TEMP, data); });
        },
        [&] { ssh.exec("systemctl start xochitl", 15); });
}

// The stock library to patch: the backup when it is the stock copy of the
// installed library. When the firmware has replaced the library since (or the
// copy broke off), the installed one is the firmware's own stock library and
// becomes the backup.
std::string stock_library(SSHClient& ssh, std::string backup, bool backup_just_made)
{
    const std::string live = ssh.download_bytes(LIBEPAPER_PATH);
    if (const auto problem = _keymap_table_problem(live); !problem.empty()) {
        if (backup_just_made)
            ssh.exec(std::string("rm -f ") + BACKUP_PATH, 5);
        refuse_unsupported(problem);
    }
    const bool backup_sound = _keymap_table_problem(backup).empty();
    if (backup_sound && same_build(backup, live))
        return backup;
    if (same_build(backup, live))
        throw std::runtime_error(
            "The saved copy of the original display library is damaged; nothing was changed.");
    qCWarning(lcPatcher)
        << "The saved libepaper.so is not the installed build's; saving the installed one instead";
    write_file_atomically(ssh, BACKUP_PATH, BACKUP_TEMP, live);
    return live;
}

} // namespace

std::string _keymap_table_problem(const std::string& data)
{
    if (data.size() < US_KEYMAP_OFFSET + TABLE_SIZE)
        return "the file is only " + std::to_string(data.size()) + " bytes long";
    bool escape = false;
    std::map<uint16_t, uint32_t> letter_capital; // keycode -> Qt key code of its US letter
    for (const auto& row : layouts::_us_letters())
        letter_capital[row.keycode] = row.qt_key;
    std::set<uint16_t> letters_found;
    for (std::size_t i = 0; i < ENTRY_COUNT; ++i) {
        const std::size_t at = entry_offset(i);
        const uint16_t keycode = read_u16(data, at);
        const uint32_t qtcode = read_u32(data, at + 4);
        const auto flags = static_cast<unsigned char>(data[at + 9]);
        if (keycode == 0 || keycode > 0x2FF || (flags & ~0x1Fu) != 0)
            return "entry " + std::to_string(i) + " is no key";
        escape = escape || (keycode == 1 && qtcode == layouts::Key_Escape);
        if (const auto it = letter_capital.find(keycode); it != letter_capital.end() && it->second == qtcode)
            letters_found.insert(keycode);
    }
    if (!escape)
        return "there is no Escape key";
    for (const auto& [keycode, capital] : letter_capital)
        if (!letters_found.contains(keycode))
            return "keycode " + std::to_string(keycode) + " does not carry its letter";
    return {};
}

std::string _patch_binary(const std::string& data, const std::string& layout_key)
{
    const auto targets = targets_of(layouts::get_layout_mappings(layout_key));
    if (data.size() < US_KEYMAP_OFFSET + TABLE_SIZE)
        throw std::runtime_error("The display library is too short to hold its keyboard table (" +
                                 std::to_string(data.size()) + " bytes)");

    // Each target key's entries, in table order, with their modifier bytes.
    std::map<uint16_t, std::vector<std::pair<std::size_t, uint8_t>>> groups;
    for (const auto& t : targets)
        groups[t.keycode];
    for (std::size_t i = 0; i < ENTRY_COUNT; ++i) {
        const std::size_t at = entry_offset(i);
        if (const auto it = groups.find(read_u16(data, at)); it != groups.end())
            it->second.emplace_back(at, static_cast<uint8_t>(data[at + 8]));
    }

    std::string patched = data;
    int count = 0;
    for (const auto& t : targets) {
        auto& group = groups[t.keycode];
        if (group.empty()) {
            qCWarning(lcPatcher, "No entries found for keycode %d", t.keycode);
            continue;
        }
        // The lowest modifier byte is the plain level and the next the Shift
        // level, whatever their values; ties keep table order.
        std::stable_sort(group.begin(), group.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
        patch_level(patched, group[0].first, t.plain, t.plain_qt);
        ++count;
        if (group.size() >= 2) {
            patch_level(patched, group[1].first, t.shift, t.shift_qt);
            ++count;
        }
    }
    qCInfo(lcPatcher, "Patched %d entries for layout '%s'", count, layout_key.c_str());
    return patched;
}

void _deploy_binary(SSHClient& ssh, const std::string& binary_data, const StatusCallback& status)
{
    if (status)
        status("Restarting display app...");
    install_library(ssh, binary_data);
}

void apply_layout(SSHClient& ssh, const std::string& layout_key, const StatusCallback& status_cb)
{
    std::lock_guard lock(patcher_mutex());
    const auto report = [&](const std::string& message) {
        qCInfo(lcPatcher).noquote() << QString::fromStdString(message);
        if (status_cb)
            status_cb(message);
    };

    ssh.exec(std::string("mkdir -p ") + SCRIPT_DIR);
    bool backup_just_made = false;
    if (ssh.exec(std::string("test -f ") + BACKUP_PATH).exit_code != 0) {
        report("Backing up original libepaper.so...");
        ssh.exec(std::string("cp ") + LIBEPAPER_PATH + " " + BACKUP_PATH);
        backup_just_made = true;
    }
    report("Downloading library...");
    const std::string stock = stock_library(ssh, ssh.download_bytes(BACKUP_PATH), backup_just_made);
    report("Patching for " + layout_key + "...");
    const std::string patched = _patch_binary(stock, layout_key);
    _deploy_binary(ssh, patched, report);
    ssh.upload_string(layout_key, LAYOUT_FILE);
    report("Layout applied");
}

void restore_original(SSHClient& ssh)
{
    std::lock_guard lock(patcher_mutex());
    if (ssh.exec(std::string("test -f ") + BACKUP_PATH).exit_code != 0)
        return;
    const std::string backup = ssh.download_bytes(BACKUP_PATH);
    const std::string live = ssh.download_bytes(LIBEPAPER_PATH);
    if (same_build(backup, live)) {
        if (!_keymap_table_problem(backup).empty())
            throw std::runtime_error("The saved copy of the original display library is damaged; "
                                     "the Move keeps its current library.");
        install_library(ssh, backup);
    } else {
        // The firmware has replaced the library since the backup was taken:
        // the installed one is already its own.
        qCWarning(lcPatcher)
            << "The saved libepaper.so is not the installed build's; leaving the installed one";
    }
    ssh.exec(std::string("rm -f ") + LAYOUT_FILE, 5);
    ssh.exec(std::string("rm -f ") + BACKUP_PATH, 5);
}

} // namespace keyferry
