#include "language/layout_patcher.h"

#include "language/backup_record.h"
#include "layouts.h"
#include "safety/tablet_guard.h"
#include "safety/writable_root.h"
#include "transport/transport.h"

#include <QLoggingCategory>

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

namespace keyferry {

namespace {

Q_LOGGING_CATEGORY(lcPatcher, "keyferry.patcher")

constexpr std::size_t TABLE_SIZE = KEYMAP_TABLE_SIZE;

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

uint16_t readU16(const std::string& data, std::size_t at)
{
    return static_cast<uint16_t>(static_cast<unsigned char>(data[at]) |
                                 static_cast<unsigned char>(data[at + 1]) << 8);
}

uint32_t readU32(const std::string& data, std::size_t at)
{
    return readU16(data, at) | static_cast<uint32_t>(readU16(data, at + 2)) << 16;
}

std::size_t entryOffset(std::size_t index)
{
    return US_KEYMAP_OFFSET + ENTRY_SIZE * index;
}

// A switch and a restore must never interleave: the second could take a
// patched library for the stock one.
std::mutex& patcherMutex()
{
    static std::mutex mutex;
    return mutex;
}

[[noreturn]] void refuseUnsupported(const std::string& problem)
{
    throw std::runtime_error(
        "This firmware is not supported; nothing was changed.\n"
        "Its display library (libepaper.so) has no keyboard table where KeyFerry expects "
        "one: " +
        problem + ".");
}

[[noreturn]] void refuseUnknownTable()
{
    throw std::runtime_error(
        "The Move's keyboard table is neither the stock one nor one of KeyFerry's layouts, and no stock "
        "copy of this firmware's library is saved; nothing was changed.\n"
        "A firmware KeyFerry does not know yet, or another tool that changed the table, can cause this.");
}

using Report = std::function<void(const std::string&)>;

// The firmware the tablet runs, as /etc/os-release names it; empty when it does not.
std::string firmwareVersion(Transport& ssh)
{
    return imgVersionOf(ssh.exec("grep '^IMG_VERSION=' /etc/os-release", 10).out);
}

std::optional<BackupRecord> readBackupRecord(Transport& ssh)
{
    const auto result = ssh.exec(std::string("cat ") + BACKUP_RECORD_PATH + " 2>/dev/null", 10);
    if (result.exitCode != 0)
        return std::nullopt;
    return parseBackupRecord(result.out);
}

// The SHA-256 of a file on the tablet, computed there; empty when it cannot be read.
std::string tabletDigest(Transport& ssh, const std::string& path)
{
    const auto result = ssh.exec("sha256sum " + path + " 2>/dev/null", 30);
    return result.exitCode == 0 ? sha256FromOutput(result.out) : std::string();
}

// The stock library of the build the tablet runs. Only two things prove a
// library stock: the live library's own table being known (stock, or a
// layout's patch of it, which the stock table replaces), or a saved copy
// whose table is the stock one and which is of this build (equal to the live
// library outside the table, or recorded for this firmware with its digest).
// Empty when neither holds; `liveProblem` then says what is wrong with the
// live library, when anything is.
std::optional<std::string> stockOfRunningBuild(Transport& ssh, const std::string& live,
                                               const std::string& firmware, std::string& liveProblem)
{
    liveProblem = libraryProblem(live);
    if (liveProblem.empty())
        if (auto stock = stockLibraryOf(live))
            return stock;
    if (ssh.exec(std::string("test -f ") + BACKUP_PATH).exitCode != 0)
        return std::nullopt;
    const std::string backup = ssh.downloadBytes(BACKUP_PATH);
    if (!identifyLibraryTable(backup).isStock() || !libraryProblem(backup).empty())
        return std::nullopt;
    const auto record = readBackupRecord(ssh);
    const bool recordedForThisFirmware =
        record && !firmware.empty() && record->firmware == firmware && record->sha256 == sha256Hex(backup);
    if (sameBuild(backup, live) || recordedForThisFirmware)
        return backup;
    return std::nullopt;
}

// Makes the saved copy the given stock library, with its record. A copy
// already equal to it is kept as it is.
void keepStockCopy(Transport& ssh, const std::string& stock, const std::string& live,
                   const std::string& firmware, const Report& report)
{
    const std::string digest = sha256Hex(stock);
    const char* failure = "Could not save a copy of the original display library; nothing was changed";
    if (tabletDigest(ssh, BACKUP_PATH) != digest) {
        report("Backing up original libepaper.so...");
        requireFreeSpace(ssh, {{SCRIPT_DIR, 2 * stock.size()}});
        if (stock == live)
            execChecked(ssh, installFileCommand(LIBEPAPER_PATH, BACKUP_TEMP, BACKUP_PATH, digest), 30,
                        failure);
        else
            writeFileWhole(ssh, BACKUP_PATH, BACKUP_TEMP, stock, failure);
    }
    const BackupRecord record{firmware, digest};
    if (readBackupRecord(ssh) != record)
        writeFileWhole(ssh, BACKUP_RECORD_PATH, BACKUP_RECORD_TEMP, formatBackupRecord(record),
                       "Could not record which firmware the saved library belongs to; nothing was changed");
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
    std::string patched = data;
    std::vector<uint16_t> missing;
    const int count = patchKeymapTable(patched, US_KEYMAP_OFFSET, layoutKey, &missing);
    for (const uint16_t keycode : missing)
        qCWarning(lcPatcher, "No entries found for keycode %d", keycode);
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
    const Report report = [&](const std::string& message) {
        qCInfo(lcPatcher).noquote() << QString::fromStdString(message);
        if (statusCb)
            statusCb(message);
    };
    // A layout the catalogue lacks changes nothing.
    layouts::getLayoutMappings(layoutKey);

    execChecked(ssh, std::string("mkdir -p ") + SCRIPT_DIR, 30,
                std::string("Could not create ") + SCRIPT_DIR);
    const std::string firmware = firmwareVersion(ssh);
    report("Downloading library...");
    const std::string live = ssh.downloadBytes(LIBEPAPER_PATH);
    std::string liveProblem;
    const auto stock = stockOfRunningBuild(ssh, live, firmware, liveProblem);
    if (!stock) {
        if (!liveProblem.empty())
            refuseUnsupported(liveProblem);
        refuseUnknownTable();
    }
    keepStockCopy(ssh, *stock, live, firmware, report);
    report("Patching for " + layoutKey + "...");
    deployBinary(ssh, patchBinary(*stock, layoutKey), report);
    writeFileWhole(ssh, LAYOUT_FILE, LAYOUT_TEMP, layoutKey, "Could not record the layout on the Move");
    report("Layout applied");
}

void restoreOriginal(Transport& ssh)
{
    std::lock_guard lock(patcherMutex());
    if (ssh.exec(std::string("test -f ") + BACKUP_PATH).exitCode != 0)
        return;
    const std::string firmware = firmwareVersion(ssh);
    const std::string live = ssh.downloadBytes(LIBEPAPER_PATH);
    std::string liveProblem;
    if (const auto stock = stockOfRunningBuild(ssh, live, firmware, liveProblem)) {
        if (*stock != live) {
            const std::string digest = sha256Hex(*stock);
            if (tabletDigest(ssh, BACKUP_PATH) == digest) {
                requireFreeSpace(ssh, {{LIBEPAPER_DIR, stock->size()}});
                installLibrary(ssh, BACKUP_PATH, digest);
            } else {
                deployBinary(ssh, *stock, {});
            }
        }
    } else {
        // Nothing proves what the original of this library is: it stays.
        qCWarning(lcPatcher).noquote()
            << "The installed libepaper.so has a keyboard table KeyFerry does not know"
            << (liveProblem.empty() ? QString()
                                    : QStringLiteral(" (%1)").arg(QString::fromStdString(liveProblem)))
            << "and no stock copy of its build is saved; leaving it as it is";
    }
    ssh.exec(std::string("rm -f ") + LAYOUT_FILE, 5);
    ssh.exec(std::string("rm -f ") + BACKUP_PATH, 5);
    ssh.exec(std::string("rm -f ") + BACKUP_RECORD_PATH, 5);
}

} // namespace keyferry
