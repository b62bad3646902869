#include "language/layout_patcher.h"

#include "language/backup_record.h"
#include "language/keymap_record.h"
#include "language/language_lock.h"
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
constexpr const char* KEYMAP_RECORD_TEMP = "/home/root/.keyferry-keymaps.keyferry-new";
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
// patched library for the stock one. Within this program this mutex keeps
// them apart, and the language lock on the tablet keeps them apart from the
// on-device app's.
std::mutex& patcherMutex()
{
    static std::mutex mutex;
    return mutex;
}

[[noreturn]] void refuseUnsupported(const std::string& problem)
{
    throw DeviceError(FailureCode::FirmwareNotSupported, {}, problem);
}

[[noreturn]] void refuseWithoutStockCopy(const std::string& layoutKey)
{
    throw DeviceError(FailureCode::NoStockCopy, {layoutKey});
}

using Report = std::function<void(const Status&)>;

// KeyFerry's record of the libraries it wrote. A record that is there but
// cannot be read stops the operation: saving over it would lose the stock
// tables of other builds.
KeymapRecord readKeymapRecord(Transport& ssh)
{
    const std::string path = KEYMAP_RECORD_PATH;
    const auto result = execChecked(ssh, "cat " + path + " 2>/dev/null || test ! -e " + path, 10,
                                    FailureCode::RecordUnreadable);
    return parseKeymapRecord(result.out);
}

// `failure` is the error, should the record not be saved.
void saveKeymapRecord(Transport& ssh, const KeymapRecord& record, FailureCode failure)
{
    if (record.empty()) {
        execChecked(ssh, std::string("rm -f ") + KEYMAP_RECORD_PATH, 5, failure);
        return;
    }
    const std::string text = formatKeymapRecord(record);
    requireFreeSpace(ssh, {{"/home/root", 2 * text.size()}});
    writeFileWhole(ssh, KEYMAP_RECORD_PATH, KEYMAP_RECORD_TEMP, text, failure);
}

std::optional<BackupRecord> readLegacyBackupRecord(Transport& ssh)
{
    const auto result = ssh.exec(std::string("cat ") + BACKUP_RECORD_PATH + " 2>/dev/null", 10);
    if (result.exitCode != 0)
        return std::nullopt;
    return parseBackupRecord(result.out);
}

// Earlier versions kept the whole stock library of one build in their
// folder, with a record of its digest from the later ones. Its table joins
// the record under its own build (which need not be the running one: the
// other root partition may run it), unless the copy is damaged or is no stock
// library. Returns whether such a copy was there, to be removed once the
// record is saved.
bool takeInEarlierCopy(Transport& ssh, KeymapRecord& record)
{
    if (ssh.exec(std::string("test -f ") + BACKUP_PATH, 10).exitCode != 0)
        return false;
    const std::string copy = ssh.downloadBytes(BACKUP_PATH);
    const auto earlierRecord = readLegacyBackupRecord(ssh);
    const std::string digest = sha256Hex(copy);
    const bool intact = !earlierRecord || earlierRecord->sha256 == digest;
    if (!intact || !libraryProblem(copy).empty() || !identifyLibraryTable(copy).isStock()) {
        qCWarning(lcPatcher)
            << "The saved library of an earlier version is damaged or not the original; it is dropped";
        return true;
    }
    if (!record.stockLibraryFor(copy))
        record.keepStock({buildDigest(copy), digest, std::string(keymapTableOf(copy))});
    return true;
}

void removeEarlierCopy(Transport& ssh)
{
    ssh.exec(std::string("rm -f ") + BACKUP_PATH + " " + BACKUP_RECORD_PATH, 5);
}

// The stock library of the live library's build: the kept table of its build
// when there is one. Otherwise the live library itself, when it is the
// firmware's own: not a library KeyFerry installed, and its table carries no
// layout. Empty when neither holds (a patched library whose original is lost).
std::optional<std::string> stockOfRunningBuild(const KeymapRecord& record, const std::string& live,
                                               bool& stockIsLive)
{
    stockIsLive = false;
    if (auto kept = record.stockLibraryFor(live))
        return kept;
    if (record.installedAs(sha256Hex(live)) || !identifyLibraryTable(live).isStock())
        return std::nullopt;
    stockIsLive = true;
    return live;
}

// The name of what the live library holds, for a refusal.
std::string heldLayout(const KeymapRecord& record, const std::string& live)
{
    if (const auto* installed = record.installedAs(sha256Hex(live)))
        return installed->layoutKey;
    return identifyLibraryTable(live).name();
}

constexpr double REMOUNT_LIMIT = quickStep(10);
constexpr double RESTART_LIMIT = quickStep(10);

// The library is already on the tablet at `source`, checked. It is copied
// beside the live library, checked there and renamed over it while the
// interface still runs on the old one, which it keeps mapped. The interface
// then restarts on the new library, and only after that is / made
// read-only again: the kernel refuses while the old library is still in
// use. Only the restart darkens the screen. Each step is guarded for its own
// limit, so should the link drop, the tablet removes the copy, makes /
// read-only (restarting the interface first when it still runs the old
// library) and starts its interface within RETURN_BOUND seconds. Then reads
// back what the tablet is: the interface running on the library on disk.
void installLibrary(Transport& ssh, const std::string& source, const std::string& digest)
{
    constexpr double STAGE_LIMIT = quickStep(10);
    constexpr double RENAME_LIMIT = quickStep(5);
    TabletGuard guard(ssh, {LIBEPAPER_TEMP});
    withWritableRoot(guard, REMOUNT_LIMIT, [&] {
        guard.execChecked(stageFileCommand(source, LIBEPAPER_TEMP, digest), STAGE_LIMIT,
                          FailureCode::LibraryNotBeside);
        guard.execChecked(renameFileCommand(LIBEPAPER_TEMP, LIBEPAPER_PATH), RENAME_LIMIT,
                          FailureCode::LibraryNotInPlace);
        guard.execChecked(RESTART_INTERFACE, RESTART_LIMIT, FailureCode::InterfaceNotStarted);
    });
    guard.requireTruth({{LIBEPAPER_PATH, digest}});
    guard.end();
}

// The library on disk is already the one wanted (its digest given). Should
// an earlier change have been cut short before the interface restarted, the
// interface still runs the old library and / may still be writable: it
// restarts on the library on disk, and / is made read-only, under a guard.
// Returns whether anything had to be done.
bool settleOnLibrary(Transport& ssh, const std::string& digest, const Report& report)
{
    const TabletTruth truth = readTruth(ssh);
    if (truth.interfaceActive && truth.interfaceCurrent && truth.rootReadOnly)
        return false;
    qCInfo(lcPatcher) << "The interface does not run on the library on disk yet: it restarts on it";
    if (report)
        report({StatusCode::RestartingDisplay, {}});
    TabletGuard guard(ssh, {});
    if (!truth.interfaceActive || !truth.interfaceCurrent)
        guard.execChecked(RESTART_INTERFACE, RESTART_LIMIT, FailureCode::InterfaceNotStarted);
    guard.execChecked("mount -o remount,ro /", REMOUNT_LIMIT, FailureCode::RootNotReadOnly);
    guard.requireTruth({{LIBEPAPER_PATH, digest}});
    guard.end();
    return true;
}

} // namespace

std::string keymapTableProblem(const std::string& data)
{
    if (data.size() < US_KEYMAP_OFFSET + TABLE_SIZE)
        return "the file is only " + std::to_string(data.size()) + " bytes long";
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
        if (const auto it = letterCapital.find(keycode); it != letterCapital.end() && it->second == qtcode)
            lettersFound.insert(keycode);
    }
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
                30, FailureCode::LibraryIncomplete);
    if (status)
        status({StatusCode::RestartingDisplay, {}});
    installLibrary(ssh, NEW_LIBRARY_TEMP, digest);
    ssh.exec(std::string("rm -f ") + NEW_LIBRARY_TEMP, 5);
}

void applyLayout(Transport& ssh, const std::string& layoutKey, const StatusCallback& statusCb)
{
    std::lock_guard lock(patcherMutex());
    const Report report = [&](const Status& status) {
        qCInfo(lcPatcher).noquote() << codeName(status.code);
        if (statusCb)
            statusCb(status);
    };
    // A layout the catalogue lacks changes nothing.
    layouts::getLayoutMappings(layoutKey);
    LanguageLock tabletLock(ssh, report);

    execChecked(ssh, std::string("mkdir -p ") + SCRIPT_DIR, 30, FailureCode::RemoteFolderNotCreated,
                {SCRIPT_DIR});
    report({StatusCode::ReadingLibrary, {}});
    const std::string live = ssh.downloadBytes(LIBEPAPER_PATH);
    if (const std::string problem = libraryProblem(live); !problem.empty())
        refuseUnsupported(problem);
    KeymapRecord record = readKeymapRecord(ssh);
    const bool earlierCopy = takeInEarlierCopy(ssh, record);
    bool stockIsLive = false;
    const auto stock = stockOfRunningBuild(record, live, stockIsLive);
    if (!stock)
        refuseWithoutStockCopy(heldLayout(record, live));
    if (stockIsLive) {
        report({StatusCode::KeepingStockTable, {}});
        record.keepStock({buildDigest(live), sha256Hex(live), std::string(keymapTableOf(live))});
    }
    report({StatusCode::Patching, {layoutKey}});
    const std::string patched = patchBinary(*stock, layoutKey);
    // Recorded before it is installed: should the link drop in between, the
    // record names a library that never arrived, which misleads nothing.
    record.recordInstalled({sha256Hex(patched), layoutKey, sha256Hex(*stock)});
    saveKeymapRecord(ssh, record, FailureCode::RecordNotSaved);
    if (earlierCopy)
        removeEarlierCopy(ssh);
    if (patched != live)
        deployBinary(ssh, patched, report);
    else
        settleOnLibrary(ssh, sha256Hex(live), report);
    writeFileWhole(ssh, LAYOUT_FILE, LAYOUT_TEMP, layoutKey, FailureCode::LayoutNotRecorded);
    tabletLock.release();
    report({StatusCode::LayoutApplied, {}});
}

void finishLibraryChange(Transport& ssh)
{
    std::lock_guard lock(patcherMutex());
    LanguageLock tabletLock(ssh);
    const auto sum =
        execChecked(ssh, std::string("sha256sum ") + LIBEPAPER_PATH, 10, FailureCode::FirmwareNotSupported);
    settleOnLibrary(ssh, sum.out.substr(0, sum.out.find(' ')), {});
    tabletLock.release();
}

void restoreOriginal(Transport& ssh)
{
    std::lock_guard lock(patcherMutex());
    LanguageLock tabletLock(ssh);
    const std::string anythingSaved =
        std::string("test -e ") + KEYMAP_RECORD_PATH + " || test -f " + BACKUP_PATH;
    if (ssh.exec(anythingSaved, 10).exitCode != 0) {
        // Nothing to put back, unless the library holds a layout all the
        // same (its record lost): that must not pass for a restore.
        const auto dump = ssh.exec(tableDumpCommand(LIBEPAPER_PATH), 10);
        const auto table = dump.exitCode == 0 ? tableFromDump(dump.out) : std::nullopt;
        if (table && !identifyKeymapTable(*table).isStock())
            refuseWithoutStockCopy(identifyKeymapTable(*table).name());
        tabletLock.release();
        return;
    }
    const std::string live = ssh.downloadBytes(LIBEPAPER_PATH);
    KeymapRecord record = readKeymapRecord(ssh);
    const bool earlierCopy = takeInEarlierCopy(ssh, record);
    // A library without the table where KeyFerry patches (another build) was
    // never patched by it: there is nothing to put back on this build.
    if (libraryProblem(live).empty()) {
        bool stockIsLive = false;
        const auto stock = stockOfRunningBuild(record, live, stockIsLive);
        if (!stock)
            refuseWithoutStockCopy(heldLayout(record, live));
        if (*stock != live)
            deployBinary(ssh, *stock, {});
        else
            settleOnLibrary(ssh, sha256Hex(live), {});
        // The other root partition may run another build, patched: its
        // stock table stays.
        record.forgetBuild(buildDigest(live));
    }
    // The layout goes before what the record keeps of this build: should
    // the link drop in between, the next restore still finds the record and
    // finishes; the other way round it would find nothing saved and leave a
    // layout file that names a language the stock library does not type.
    execChecked(ssh, std::string("rm -f ") + LAYOUT_FILE, 5, FailureCode::LayoutNotForgotten);
    saveKeymapRecord(ssh, record, FailureCode::RecordNotUpdated);
    if (earlierCopy)
        removeEarlierCopy(ssh);
    tabletLock.release();
}

} // namespace keyferry
