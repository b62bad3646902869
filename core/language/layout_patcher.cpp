#include "language/layout_patcher.h"

#include "layouts.h"
#include "safety/tablet_guard.h"
#include "safety/writable_root.h"
#include "transport/transport.h"

#include <QLoggingCategory>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace keyferry {

namespace {

Q_LOGGING_CATEGORY(lcPatcher, "keyferry.patcher")

constexpr std::size_t TABLE_SIZE = ENTRY_SIZE * ENTRY_COUNT;

// New files are written beside their final place and renamed over it, so a
// transfer that breaks off never leaves a half-written library behind. The
// names are hidden and do not end in .so, so no plugin loader picks them up.
// The new library first goes to the writable home folder and is checked
// there, so that the interface is down only for a local copy and a rename.
constexpr const char* LIBEPAPER_TEMP = "/usr/lib/plugins/platforms/.libepaper.keyferry-new";
constexpr const char* LIBEPAPER_DIR = "/usr/lib/plugins/platforms";
constexpr const char* NEW_LIBRARY_TEMP = "/home/root/.keyferry/.libepaper.keyferry-new";
constexpr const char* BACKUP_TEMP = "/home/root/.keyferry/.libepaper.orig.keyferry-new";
constexpr const char* BACKUP_RECORD_TEMP = "/home/root/.keyferry/.libepaper.orig.firmware.keyferry-new";
constexpr const char* LAYOUT_TEMP = "/home/root/.keyferry-layout.keyferry-new";

// A switch and a restore must never interleave: the second could take a
// patched library for the stock one.
std::mutex& patcherMutex()
{
    static std::mutex mutex;
    return mutex;
}

struct Target {
    uint16_t keycode;
    uint16_t plain;
    uint16_t shift;
    uint32_t plainQt;
    uint32_t shiftQt;
};

// The stock table has dead accents on these two keys; without a row of the
// layout they get the US brackets.
constexpr Target DEAD_KEY_DEFAULTS[] = {
    {26, 0x5B, 0x7B, 0x5B, 0x7B},
    {27, 0x5D, 0x7D, 0x5D, 0x7D},
};

uint16_t readU16(const std::string& data, std::size_t at)
{
    return static_cast<uint16_t>(static_cast<unsigned char>(data[at]) |
                                 static_cast<unsigned char>(data[at + 1]) << 8);
}

uint32_t readU32(const std::string& data, std::size_t at)
{
    return readU16(data, at) | static_cast<uint32_t>(readU16(data, at + 2)) << 16;
}

void writeU16(std::string& data, std::size_t at, uint16_t value)
{
    data[at] = static_cast<char>(value & 0xFF);
    data[at + 1] = static_cast<char>(value >> 8);
}

void writeU32(std::string& data, std::size_t at, uint32_t value)
{
    writeU16(data, at, static_cast<uint16_t>(value & 0xFFFF));
    writeU16(data, at + 2, static_cast<uint16_t>(value >> 16));
}

std::size_t entryOffset(std::size_t index)
{
    return US_KEYMAP_OFFSET + ENTRY_SIZE * index;
}

// One level of one key: the character always; the Qt key code and the
// dead-key mark only where a dead key comes or goes, so that Ctrl shortcuts,
// which follow the Qt key code, keep their US places.
void patchLevel(std::string& data, std::size_t entry, uint16_t codePoint, uint32_t qtCode)
{
    writeU16(data, entry + 2, codePoint);
    const uint32_t current = readU32(data, entry + 4);
    if (layouts::isDeadKey(qtCode)) {
        writeU32(data, entry + 4, qtCode);
        writeU16(data, entry + 10, 1);
    } else if (layouts::isDeadKey(current)) {
        writeU32(data, entry + 4, qtCode);
        writeU16(data, entry + 10, 0);
    }
}

std::vector<Target> targetsOf(const layouts::Layout& layout)
{
    std::vector<Target> targets;
    for (const auto& m : layout.letters)
        targets.push_back({m.keycode, m.lower, m.upper, m.qtKey, m.qtKey});
    for (const auto& m : layout.punct)
        targets.push_back({m.keycode, m.plain, m.shift, m.plainQt, m.shiftQt});
    for (const auto& d : DEAD_KEY_DEFAULTS)
        if (std::none_of(targets.begin(), targets.end(),
                         [&](const Target& t) { return t.keycode == d.keycode; }))
            targets.push_back(d);
    return targets;
}

// Both libraries come from the same build: equal but for the keymap table.
bool sameBuild(const std::string& a, const std::string& b)
{
    const std::size_t end = US_KEYMAP_OFFSET + TABLE_SIZE;
    return a.size() == b.size() && a.size() >= end &&
           a.compare(0, US_KEYMAP_OFFSET, b, 0, US_KEYMAP_OFFSET) == 0 &&
           a.compare(end, std::string::npos, b, end, std::string::npos) == 0;
}

[[noreturn]] void refuseUnsupported(const std::string& problem)
{
    throw std::runtime_error(
        "This firmware is not supported; nothing was changed.\n"
        "Its display library (libepaper.so) has no keyboard table where KeyFerry expects "
        "one: " +
        problem + ".");
}

[[noreturn]] void refuseDamagedBackup(const char* outcome)
{
    throw std::runtime_error(std::string("The saved copy of the original display library is damaged; ") +
                             outcome);
}

// The firmware the tablet runs, as /etc/os-release names it; empty when it does not.
std::string firmwareVersion(Transport& ssh)
{
    std::string line = ssh.exec("grep '^IMG_VERSION=' /etc/os-release", 10).out;
    line = line.substr(0, line.find('\n'));
    std::string value = line.substr(std::min(line.size(), std::string("IMG_VERSION=").size()));
    std::erase_if(value, [](char c) { return c == '"' || c == '\'' || c == '\r' || c == ' '; });
    return value;
}

// What the backup is: the stock library of which firmware, and its digest.
struct BackupRecord {
    std::string firmware;
    std::string sha256;
};

std::optional<BackupRecord> readBackupRecord(Transport& ssh)
{
    const auto result = ssh.exec(std::string("cat ") + BACKUP_RECORD_PATH + " 2>/dev/null", 10);
    if (result.exitCode != 0)
        return std::nullopt;
    BackupRecord record;
    bool hasFirmware = false;
    std::istringstream lines(result.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("firmware=")) {
            record.firmware = line.substr(9);
            hasFirmware = true;
        } else if (line.starts_with("sha256=")) {
            record.sha256 = line.substr(7);
        }
    }
    if (!hasFirmware || record.sha256.size() != 64)
        return std::nullopt;
    return record;
}

// Makes the live library a stock copy for this firmware.
void backUp(Transport& ssh, const std::string& live, const std::string& firmware)
{
    const std::string digest = sha256Hex(live);
    requireFreeSpace(ssh, {{SCRIPT_DIR, 2 * live.size()}});
    execChecked(ssh, installFileCommand(LIBEPAPER_PATH, BACKUP_TEMP, BACKUP_PATH, digest), 30,
                "Could not back up the original display library; nothing was changed");
    writeFileWhole(ssh, BACKUP_RECORD_PATH, BACKUP_RECORD_TEMP,
                   "firmware=" + firmware + "\nsha256=" + digest + "\n",
                   "Could not record which firmware the backup belongs to; nothing was changed");
}

// The dark period: the library is already on the tablet at `source`, checked.
// Stops the interface, renames a local copy over the live library inside the
// read-write bracket and starts the interface again; a guard on the tablet
// does the same should the link drop. Then reads back what the tablet is.
void installLibrary(Transport& ssh, const std::string& source, const std::string& digest)
{
    static_assert(15 + 10 + 20 + 10 + 15 + 5 < GUARD_DELAY, "the guard must outwait the whole sequence");
    TabletGuard guard(ssh, {LIBEPAPER_TEMP});
    guarded(
        [&] {
            execChecked(ssh, "systemctl stop xochitl", 15, "Could not stop the Move's interface");
            withWritableRoot(ssh, 10, [&] {
                execChecked(ssh, installFileCommand(source, LIBEPAPER_TEMP, LIBEPAPER_PATH, digest), 20,
                            "The new library could not be put in place; the Move keeps its previous one");
            });
        },
        [&] {
            execChecked(ssh, "systemctl start xochitl", 15, "Could not start the Move's interface again");
        });
    requireTruth(ssh, {{LIBEPAPER_PATH, digest}});
    guard.end();
}

} // namespace

std::string keymapTableProblem(const std::string& data)
{
    if (data.size() < US_KEYMAP_OFFSET + TABLE_SIZE)
        return "the file is only " + std::to_string(data.size()) + " bytes long";
    bool escape = false;
    std::map<uint16_t, uint32_t> letterCapital; // keycode -> Qt key code of its US letter
    for (const auto& row : layouts::usLetters())
        letterCapital[row.keycode] = row.qtKey;
    std::set<uint16_t> lettersFound;
    for (std::size_t i = 0; i < ENTRY_COUNT; ++i) {
        const std::size_t at = entryOffset(i);
        const uint16_t keycode = readU16(data, at);
        const uint32_t qtcode = readU32(data, at + 4);
        const auto flags = static_cast<unsigned char>(data[at + 9]);
        if (keycode == 0 || keycode > 0x2FF || (flags & ~0x1Fu) != 0)
            return "entry " + std::to_string(i) + " is no key";
        escape = escape || (keycode == 1 && qtcode == layouts::Key_Escape);
        if (const auto it = letterCapital.find(keycode); it != letterCapital.end() && it->second == qtcode)
            lettersFound.insert(keycode);
    }
    if (!escape)
        return "there is no Escape key";
    for (const auto& [keycode, capital] : letterCapital)
        if (!lettersFound.contains(keycode))
            return "keycode " + std::to_string(keycode) + " does not carry its letter";
    return {};
}

std::string patchBinary(const std::string& data, const std::string& layoutKey)
{
    const auto targets = targetsOf(layouts::getLayoutMappings(layoutKey));
    if (data.size() < US_KEYMAP_OFFSET + TABLE_SIZE)
        throw std::runtime_error("The display library is too short to hold its keyboard table (" +
                                 std::to_string(data.size()) + " bytes)");

    // Each target key's entries, in table order, with their modifier bytes.
    std::map<uint16_t, std::vector<std::pair<std::size_t, uint8_t>>> groups;
    for (const auto& t : targets)
        groups[t.keycode];
    for (std::size_t i = 0; i < ENTRY_COUNT; ++i) {
        const std::size_t at = entryOffset(i);
        if (const auto it = groups.find(readU16(data, at)); it != groups.end())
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
        patchLevel(patched, group[0].first, t.plain, t.plainQt);
        ++count;
        if (group.size() >= 2) {
            patchLevel(patched, group[1].first, t.shift, t.shiftQt);
            ++count;
        }
    }
    qCInfo(lcPatcher, "Patched %d entries for layout '%s'", count, layoutKey.c_str());
    return patched;
}

std::string libraryProblem(const std::string& data)
{
    // An ELF file is whole when its program and section header tables, which
    // the linker puts at its two ends, lie inside it.
    constexpr std::size_t HEADER_SIZE = 64;
    if (data.size() < HEADER_SIZE || data.compare(0, 4,
                                                  "\x7f"
                                                  "ELF") != 0)
        return "the file is not a shared library";
    if (data[4] != 2 || data[5] != 1)
        return "the file is not a 64-bit little-endian library";
    const auto u64 = [&](std::size_t at) {
        return readU32(data, at) | uint64_t{readU32(data, at + 4)} << 32;
    };
    const uint64_t size = data.size();
    const uint64_t phOffset = u64(0x20), shOffset = u64(0x28);
    const uint64_t phBytes = uint64_t{readU16(data, 0x36)} * readU16(data, 0x38);
    const uint64_t shBytes = uint64_t{readU16(data, 0x3A)} * readU16(data, 0x3C);
    if (phOffset > size || phBytes > size - phOffset || shOffset > size || shBytes > size - shOffset)
        return "the file is cut short (" + std::to_string(data.size()) + " bytes)";
    return keymapTableProblem(data);
}

void deployBinary(Transport& ssh, const std::string& binaryData, const StatusCallback& status)
{
    const std::string digest = sha256Hex(binaryData);
    requireFreeSpace(ssh, {{SCRIPT_DIR, binaryData.size()}, {LIBEPAPER_DIR, binaryData.size()}});
    ssh.uploadBytes(binaryData, NEW_LIBRARY_TEMP);
    execChecked(ssh,
                "sync && [ \"$(sha256sum " + std::string(NEW_LIBRARY_TEMP) +
                    " | cut -d' ' -f1)\" = " + digest + " ] || { rm -f " + NEW_LIBRARY_TEMP + "; exit 1; }",
                30, "The new library did not arrive whole on the Move; nothing was changed");
    if (status)
        status("Restarting display app...");
    installLibrary(ssh, NEW_LIBRARY_TEMP, digest);
    ssh.exec(std::string("rm -f ") + NEW_LIBRARY_TEMP, 5);
}

void applyLayout(Transport& ssh, const std::string& layoutKey, const StatusCallback& statusCb)
{
    std::lock_guard lock(patcherMutex());
    const auto report = [&](const std::string& message) {
        qCInfo(lcPatcher).noquote() << QString::fromStdString(message);
        if (statusCb)
            statusCb(message);
    };

    execChecked(ssh, std::string("mkdir -p ") + SCRIPT_DIR, 30,
                std::string("Could not create ") + SCRIPT_DIR);
    const std::string firmware = firmwareVersion(ssh);
    const bool hasBackup = ssh.exec(std::string("test -f ") + BACKUP_PATH).exitCode == 0;
    const auto record = hasBackup ? readBackupRecord(ssh) : std::nullopt;
    const bool backupCurrent = record && record->firmware == firmware;

    std::string stock;
    if (backupCurrent) {
        report("Downloading library...");
        stock = ssh.downloadBytes(BACKUP_PATH);
        // The backup is the one source of every switch: it must be exactly what was saved.
        if (sha256Hex(stock) != record->sha256 || !libraryProblem(stock).empty())
            refuseDamagedBackup("nothing was changed.");
    } else {
        // First switch, or the firmware has changed since the backup was
        // taken: the live library is this firmware's stock one, unless it
        // does not look whole.
        report("Backing up original libepaper.so...");
        report("Downloading library...");
        const std::string live = ssh.downloadBytes(LIBEPAPER_PATH);
        if (const auto problem = libraryProblem(live); !problem.empty())
            refuseUnsupported(problem);
        stock = live;
        if (hasBackup && !record) {
            // A backup from a version that kept no record: still the stock
            // copy when it is of the installed build, and the live library
            // may be patched.
            const std::string backup = ssh.downloadBytes(BACKUP_PATH);
            if (sameBuild(backup, live)) {
                if (!libraryProblem(backup).empty())
                    refuseDamagedBackup("nothing was changed.");
                stock = backup;
            }
        }
        if (stock == live)
            backUp(ssh, live, firmware);
        else
            writeFileWhole(ssh, BACKUP_RECORD_PATH, BACKUP_RECORD_TEMP,
                           "firmware=" + firmware + "\nsha256=" + sha256Hex(stock) + "\n",
                           "Could not record which firmware the backup belongs to; nothing was changed");
    }
    report("Patching for " + layoutKey + "...");
    const std::string patched = patchBinary(stock, layoutKey);
    deployBinary(ssh, patched, report);
    writeFileWhole(ssh, LAYOUT_FILE, LAYOUT_TEMP, layoutKey, "Could not record the layout on the Move");
    report("Layout applied");
}

void restoreOriginal(Transport& ssh)
{
    std::lock_guard lock(patcherMutex());
    if (ssh.exec(std::string("test -f ") + BACKUP_PATH).exitCode != 0)
        return;
    const std::string firmware = firmwareVersion(ssh);
    const auto record = readBackupRecord(ssh);
    const std::string backup = ssh.downloadBytes(BACKUP_PATH);
    bool putBack = false;
    if (record) {
        // After a firmware update the installed library is that firmware's own.
        putBack = record->firmware == firmware;
        if (putBack && (sha256Hex(backup) != record->sha256 || !libraryProblem(backup).empty()))
            refuseDamagedBackup("the Move keeps its current library.");
    } else {
        putBack = sameBuild(backup, ssh.downloadBytes(LIBEPAPER_PATH));
        if (putBack && !libraryProblem(backup).empty())
            refuseDamagedBackup("the Move keeps its current library.");
    }
    if (putBack) {
        requireFreeSpace(ssh, {{LIBEPAPER_DIR, backup.size()}});
        installLibrary(ssh, BACKUP_PATH, sha256Hex(backup));
    } else {
        qCWarning(lcPatcher)
            << "The saved libepaper.so is not the installed firmware's; leaving the installed one";
    }
    ssh.exec(std::string("rm -f ") + LAYOUT_FILE, 5);
    ssh.exec(std::string("rm -f ") + BACKUP_PATH, 5);
    ssh.exec(std::string("rm -f ") + BACKUP_RECORD_PATH, 5);
}

} // namespace keyferry
