// The app's files, the crash protection drop-ins and the boot autostart.

#include "companion/native_app_installer.h"
#include "companion/native_app_steps.h"
#include "host/local_files.h"
#include "language/layout_patcher.h"
#include "safety/tablet_guard.h"
#include "safety/writable_root.h"
#include "transport/transport.h"

#include <QFile>

#include <algorithm>
#include <stdexcept>

namespace keyferry::companion {

namespace {

constexpr double LIMIT = quickStep(5);
// Used for the daemon-reload calls, whose exit codes are not looked at.
constexpr double RELOAD_LIMIT = 10;
// Copying a staged file into place: copy, flush, digest, rename, flush, for
// files of a few kilobytes.
constexpr double PLACE_LIMIT = quickStep(10);

// Opened without text translation, so a CR in the file is kept and a digest taken from the result
// matches the file's own bytes. An empty file gives an empty string; one that cannot be opened
// throws.
std::string readBytes(const std::filesystem::path& path)
{
    QFile file(qpath(path));
    if (!file.open(QIODevice::ReadOnly))
        throw DeviceError(FailureCode::LocalReadFailed, {path.string()}, file.errorString().toStdString());
    return file.readAll().toStdString();
}

// Works left to right and resumes after the inserted text, so a match formed by a replacement is
// not replaced again: with CR LF to LF, "a\r\r\nb" ends as "a\r\nb". `from` must not be empty,
// since an empty search text matches everywhere and the loop would not end.
void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool endsWith(const std::string& text, const std::string& end)
{
    // The length test comes first because the unsigned subtraction would wrap for a text shorter
    // than the ending, and compare() would throw.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Payload text files travel with LF line ends; the compiled resource file byte for byte.
bool isPayloadText(const std::string& name)
{
    static const char* const textEnds[] = {".py", ".sh", ".qml", ".qrc", ".json", ".service"};
    // "entry" has no ending to go by, so it is matched by its whole name.
    return name == "entry" || std::any_of(std::begin(textEnds), std::end(textEnds),
                                          [&](const char* e) { return endsWith(name, e); });
}

// A resources file as text, every line end (CR LF or a lone CR) made LF.
std::string readResource(const std::filesystem::path& resources, const std::string& name)
{
    std::string text = readBytes(resources / name);
    // The pairs must go first. Turning each CR into LF before this would make two line ends of
    // every CR LF, so "a\r\nb" would become "a\n\nb".
    replaceAll(text, "\r\n", "\n");
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

// The first forbidden directive in the text, in the order they are looked for; empty when none.
std::string forbiddenIn(const std::string& text)
{
    // A plain substring search: a directive counts wherever it stands, even inside a comment line
    // of the unit text.
    for (const char* directive : FORBIDDEN_DIRECTIVES)
        if (text.find(directive) != std::string::npos)
            return directive;
    return {};
}

// A file for the read-only root. It is sent ahead into the writable home, then
// copied into place whole, with its digest checked, inside the read-write
// bracket and under the tablet guard: a dropped link leaves the old file or
// the new one, never a part, and / read-only.
struct SystemFile {
    // Must be absolute, as the other names are cut from it at the last slash. For "/a/b/c.conf",
    // name() is "c.conf", folder() is "/a/b", staged() ends in "/.c.conf.staged" and rootTemp() is
    // "/a/b/.c.conf.keyferry-new".
    std::string path;
    std::string text;
    bool executable = false;

    std::string name() const { return path.substr(path.rfind('/') + 1); }
    std::string folder() const { return path.substr(0, path.rfind('/')); }
    // Built from the file name without its folder, so two files staged at the same time need
    // different names.
    std::string staged() const { return std::string(SCRIPT_DIR) + "/." + name() + ".staged"; }
    // In the same folder as the final file, so the closing rename stays on one file system and
    // swaps the file in one step.
    std::string rootTemp() const { return folder() + "/." + name() + ".keyferry-new"; }
    std::string digest() const { return sha256Hex(text); }
};

// Runs before the root is made writable, which keeps the transfer over the link out of the
// read-write bracket. The folder has to exist before the upload, and the mode can be set only
// after it.
void stage(Transport& ssh, const SystemFile& file)
{
    execChecked(ssh, std::string("mkdir -p ") + SCRIPT_DIR, LIMIT, FailureCode::RemoteFolderNotCreated,
                {SCRIPT_DIR});
    ssh.uploadString(file.text, file.staged());
    if (file.executable)
        execChecked(ssh, "chmod +x " + file.staged(), LIMIT, FailureCode::FileNotPrepared, {file.name()});
}

// Call it inside the bracket, after stage() has sent the file and once the target folder exists.
// The digest comes from the local text, so damage during the upload is caught here as well as
// damage during the copy.
void place(TabletGuard& guard, const SystemFile& file)
{
    guard.execChecked(installFileCommand(file.staged(), file.rootTemp(), file.path, file.digest()),
                      PLACE_LIMIT, FailureCode::FileNotInstalled, {file.path});
}

// Plain exec: the file is already in place by now, so a failed cleanup does not fail the install.
void unstage(Transport& ssh, const SystemFile& file)
{
    ssh.exec("rm -f " + file.staged(), LIMIT);
}

// `folder` must be the parent of `path`: installDropin() creates `folder` and then places the file
// at `path`, and removeDropin() tries to remove `folder` once `path` is gone.
struct DropIn {
    const char* resource;
    const char* folder;
    const char* path;
};

constexpr DropIn WATCHDOG{"xochitl-nowatchdog.conf", WATCHDOG_DROPIN_DIR, WATCHDOG_DROPIN_PATH};
constexpr DropIn EMERGENCY{"rm-emergency-override.conf", EMERGENCY_DROPIN_DIR, EMERGENCY_DROPIN_PATH};

void installDropin(Transport& ssh, const std::filesystem::path& resources, const DropIn& d)
{
    const SystemFile file{d.path, readResource(resources, d.resource)};
    // Checked before stage(), so a refused drop-in leaves the tablet untouched. The error names
    // both the target path and the directive found.
    if (const std::string found = forbiddenIn(file.text); !found.empty())
        throw DeviceError(FailureCode::PersistentWriteRefused, {d.path, found});
    stage(ssh, file);
    withGuardedWritableRoot(ssh, {file.rootTemp()}, LIMIT, {{file.path, file.digest()}},
                            [&](TabletGuard& guard) {
                                // Part of the bracket because the drop-in folder lies on the root
                                // that is otherwise read-only, and place() puts its temporary file
                                // there.
                                guard.execChecked(std::string("mkdir -p ") + d.folder, LIMIT,
                                                  FailureCode::RemoteFolderNotCreated, {d.folder});
                                place(guard, file);
                            });
    unstage(ssh, file);
    // systemd keeps its loaded units in memory and sees a new drop-in only after a reload, so this
    // follows the rename.
    ssh.exec("systemctl daemon-reload", RELOAD_LIMIT);
}

void removeDropin(Transport& ssh, const DropIn& d)
{
    withGuardedWritableRoot(ssh, {}, LIMIT, {}, [&](TabletGuard& guard) {
        // `rm -f` succeeds on a missing file, so removing twice is no error; a file that cannot be
        // deleted still throws.
        guard.execChecked(std::string("rm -f ") + d.path, LIMIT, FailureCode::FileNotRemoved, {d.path});
        // Only when no other drop-in is left in the folder.
        guard.exec(std::string("rmdir ") + d.folder + " 2>/dev/null || true", LIMIT);
    });
    ssh.exec("systemctl daemon-reload", RELOAD_LIMIT);
}

} // namespace

// The one list behind both requireWholePayload() and uploadApp(). A file that is not entered here
// is never sent, and an entered file that the payload lacks stops the check. The empty folder name
// stands for the app's root.
const PayloadTable& appFiles()
{
    static const PayloadTable table = {
        {"", {"manifest.json", "resources.rcc"}},
        {"backend",
         {"entry", "__init__.py", "main.py", "protocol.py", "bluetooth.py", "service.py", "layout_patcher.py",
          "config.py", "translations.py"}},
        {"qml",
         {"main.qml", "KeyboardSection.qml", "ServiceSection.qml", "PasskeyOverlay.qml", "application.qrc"}},
        {"qml/components",
         {"ActionButton.qml", "Card.qml", "DeviceList.qml", "LayoutPicture.qml", "StatusDot.qml", "Texts.qml",
          "qmldir"}},
        {"tools", {"__init__.py", "generate_qmap.py"}},
        {"resources", {"bt-keyboard.sh", "remarkable-bt-keyboard.service"}},
        // The app's texts in the tablet's language, compiled by the build.
        {"translations",
         {"keyferry_app_de.qm", "keyferry_app_fr.qm", "keyferry_app_es.qm", "keyferry_app_it.qm",
          "keyferry_app_nl.qm", "keyferry_app_sv.qm"}},
    };
    return table;
}

// A folder or other non-file under an expected name counts as missing too.
void requireWholePayload(const std::filesystem::path& root)
{
    for (const auto& [folder, files] : appFiles())
        for (const auto& name : files)
            if (const auto local = folder.empty() ? root / name : root / folder / name;
                !std::filesystem::is_regular_file(local))
                throw DeviceError(FailureCode::AppFileMissing, {local.string()});
}

void uploadApp(Transport& ssh, const std::filesystem::path& root)
{
    const std::string staging = APP_STAGING_DIR;
    std::string folders;
    // The staging folder itself is not named: `mkdir -p` creates it as the parent of the
    // subfolders, so the table needs at least one entry with a folder name.
    for (const auto& [folder, files] : appFiles())
        if (!folder.empty())
            folders += " " + staging + "/" + folder;
    // Emptied first, so files left by an upload that broke off cannot travel into the app's folder
    // with the new ones.
    execChecked(ssh, "rm -rf " + staging + " && mkdir -p" + folders, LIMIT, FailureCode::AppNotPrepared);

    // The digests of what is sent, in sha256sum's format, for the check on the tablet.
    std::string digests;
    for (const auto& [folder, files] : appFiles()) {
        for (const auto& name : files) {
            const std::string relative = folder.empty() ? name : folder + "/" + name;
            // The line ends are changed before both the upload and the digest. A digest of the
            // local file would not match on the tablet once a CR LF had been shortened.
            std::string bytes = readBytes(root / relative);
            if (isPayloadText(name))
                replaceAll(bytes, "\r\n", "\n");
            ssh.uploadBytes(bytes, staging + "/" + relative);
            digests += sha256Hex(bytes) + "  " + relative + "\n";
        }
    }
    // Sent last, with paths relative to the staging folder, which is why the check changes into it
    // first. A missing or altered file makes sha256sum fail, and the `&&` chain then stops before
    // the chmod and the sync.
    ssh.uploadBytes(digests, staging + "/" + APP_FILES_LIST);
    execChecked(ssh,
                "cd " + staging + " && sha256sum -c " + APP_FILES_LIST +
                    " >/dev/null && chmod +x backend/entry && sync",
                PLACE_LIMIT, FailureCode::AppIncomplete);

    // Two renames on one file system: AppLoad's folder holds the earlier
    // app or the new one, never a part of either.
    const std::string dest = DEST_DIR;
    // Cleared before use: with an old folder still there, `mv` would put the earlier app inside it
    // instead of renaming it.
    const std::string replaced = APP_REPLACED_DIR;
    const std::string parent = dest.substr(0, dest.rfind('/'));
    // The braces confine the `||` to the test for an earlier app, so a failed mkdir or rm ends the
    // chain instead of falling through to the mv. On a first install the test succeeds and only
    // the staging folder is renamed. The earlier app is deleted last, after the new one is in
    // place and synced.
    execChecked(ssh,
                "mkdir -p " + parent + " && rm -rf " + replaced + " && { [ ! -e " + dest + " ] || mv " +
                    dest + " " + replaced + "; } && mv " + staging + " " + dest + " && sync && rm -rf " +
                    replaced,
                PLACE_LIMIT, FailureCode::AppNotInPlace);
}

// Needs the list that uploadApp() left in DEST_DIR, so a second call without a new upload fails.
// Since uploadApp() replaces the whole folder, an earlier marker goes with it, and an install that
// stops halfway leaves the new app unmarked.
void markInstalled(Transport& ssh)
{
    const std::string dest = DEST_DIR;
    execChecked(ssh,
                "mv -f " + dest + "/" + APP_FILES_LIST + " " + dest + "/" + APP_INSTALLED_MARKER + " && sync",
                LIMIT, FailureCode::InstallNotRecorded);
}

std::filesystem::path resourcesDir(const std::filesystem::path& dataDir)
{
    return dataDir / "resources";
}

void installWatchdogDropin(Transport& ssh, const std::filesystem::path& resources)
{
    installDropin(ssh, resources, WATCHDOG);
}

void removeWatchdogDropin(Transport& ssh)
{
    removeDropin(ssh, WATCHDOG);
}

void installEmergencyOverride(Transport& ssh, const std::filesystem::path& resources)
{
    installDropin(ssh, resources, EMERGENCY);
}

void removeEmergencyOverride(Transport& ssh)
{
    removeDropin(ssh, EMERGENCY);
}

void installAutostart(Transport& ssh, const std::filesystem::path& resources)
{
    const SystemFile script{AUTOSTART_SCRIPT_PATH, readResource(resources, "keyferry-xovi-autostart.sh"),
                            true};
    const SystemFile unit{AUTOSTART_SERVICE_PATH, readResource(resources, "keyferry-xovi.service")};
    // Looked at before either file is staged, so a refusal sends nothing.
    if (const std::string found = forbiddenIn(unit.text); !found.empty())
        throw DeviceError(FailureCode::PersistentWriteRefused, {unit.path, found});
    stage(ssh, script);
    stage(ssh, unit);
    // One bracket covers both files and the link. The script goes first, then the unit, then the
    // link, so on a first install a break at any point before the link leaves nothing enabled.
    withGuardedWritableRoot(
        ssh, {script.rootTemp(), unit.rootTemp()}, LIMIT,
        {{script.path, script.digest()}, {unit.path, unit.digest()}}, [&](TabletGuard& guard) {
            place(guard, script);
            // Set again on the final path, so the result does not depend on the copy carrying over
            // the staged file's mode.
            guard.execChecked(std::string("chmod +x ") + AUTOSTART_SCRIPT_PATH, LIMIT,
                              FailureCode::AutostartNotExecutable);
            place(guard, unit);
            guard.execChecked("mkdir -p /usr/lib/systemd/system/multi-user.target.wants", LIMIT,
                              FailureCode::AutostartFolderNotCreated);
            // The link alone enables the unit; the activation runs the script itself.
            guard.execChecked(std::string("ln -sf ") + AUTOSTART_SERVICE_PATH + " " + AUTOSTART_SYMLINK_PATH,
                              LIMIT, FailureCode::AutostartNotEnabled);
        });
    unstage(ssh, script);
    unstage(ssh, unit);
    ssh.exec("systemctl daemon-reload", RELOAD_LIMIT);
}

void removeAutostart(Transport& ssh)
{
    withGuardedWritableRoot(ssh, {}, LIMIT, {}, [&](TabletGuard& guard) {
        // Missing files are no error, so a partly finished install can be removed as well. The
        // first path that cannot be deleted throws and leaves the later ones in place.
        for (const char* path : {AUTOSTART_SCRIPT_PATH, AUTOSTART_SERVICE_PATH, AUTOSTART_SYMLINK_PATH})
            guard.execChecked(std::string("rm -f ") + path, LIMIT, FailureCode::FileNotRemoved, {path});
    });
    ssh.exec("systemctl daemon-reload", RELOAD_LIMIT);
}

} // namespace keyferry::companion
