// The app's files, the crash protection drop-ins and the boot autostart.

#include "companion/native_app_installer.h"
#include "companion/native_app_steps.h"
#include "host/local_files.h"
#include "language/layout_patcher.h"
#include "safety/tablet_guard.h"
#include "safety/writable_root.h"
#include "transport/ssh_client.h"

#include <QFile>

#include <algorithm>
#include <stdexcept>

namespace keyferry::native_app_installer {

namespace {

constexpr double LIMIT = 5;
constexpr double RELOAD_LIMIT = 10;
// Copying a staged file into place: copy, flush, digest, rename, flush.
constexpr double PLACE_LIMIT = 20;

std::string read_bytes(const std::filesystem::path& path)
{
    QFile file(qpath(path));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Could not read " + path.string() + ": " + file.errorString().toStdString());
    return file.readAll().toStdString();
}

void replace_all(std::string& text, const std::string& from, const std::string& to)
{
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool ends_with(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Payload text files travel with LF line ends; the compiled resource file byte for byte.
bool is_payload_text(const std::string& name)
{
    static const char* const text_ends[] = {".py", ".sh", ".qml", ".qrc", ".json", ".service"};
    return name == "entry" || std::any_of(std::begin(text_ends), std::end(text_ends),
                                          [&](const char* e) { return ends_with(name, e); });
}

// A resources file as text, every line end (CR LF or a lone CR) made LF.
std::string read_resource(const std::filesystem::path& resources, const std::string& name)
{
    std::string text = read_bytes(resources / name);
    replace_all(text, "\r\n", "\n");
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

// The first forbidden directive in the text, in the order they are looked for; empty when none.
std::string forbidden_in(const std::string& text)
{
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
    std::string path;
    std::string text;
    bool executable = false;

    std::string name() const { return path.substr(path.rfind('/') + 1); }
    std::string folder() const { return path.substr(0, path.rfind('/')); }
    std::string staged() const { return std::string(SCRIPT_DIR) + "/." + name() + ".staged"; }
    std::string root_temp() const { return folder() + "/." + name() + ".keyferry-new"; }
    std::string digest() const { return sha256_hex(text); }
};

void stage(SSHClient& ssh, const SystemFile& file)
{
    exec_checked(ssh, std::string("mkdir -p ") + SCRIPT_DIR, LIMIT,
                 std::string("Could not create ") + SCRIPT_DIR + " on the Move");
    ssh.upload_string(file.text, file.staged());
    if (file.executable)
        exec_checked(ssh, "chmod +x " + file.staged(), LIMIT, "Could not prepare " + file.name());
}

void place(SSHClient& ssh, const SystemFile& file)
{
    exec_checked(ssh, install_file_command(file.staged(), file.root_temp(), file.path, file.digest()),
                 PLACE_LIMIT, "Could not install " + file.path + " on the Move");
}

void unstage(SSHClient& ssh, const SystemFile& file)
{
    ssh.exec("rm -f " + file.staged(), LIMIT);
}

struct DropIn {
    const char* resource;
    const char* folder;
    const char* path;
    const char* refusal_start;
    const char* refusal_end;
};

constexpr DropIn WATCHDOG{"xochitl-nowatchdog.conf", WATCHDOG_DROPIN_DIR, WATCHDOG_DROPIN_PATH,
                          "Refusing to write xochitl drop-in containing '",
                          "' (only blank-value resets allowed in [Unit])"};
constexpr DropIn EMERGENCY{"rm-emergency-override.conf", EMERGENCY_DROPIN_DIR, EMERGENCY_DROPIN_PATH,
                           "Refusing rm-emergency override containing '", "'"};

// The longest bracket, the autostart's: two remounts, a chmod, a mkdir and a
// link, two copies, then the truth and the guard's end.
static_assert(5 * LIMIT + 2 * PLACE_LIMIT + 5 + 5 < GUARD_DELAY, "the guard must outwait the whole sequence");

void install_dropin(SSHClient& ssh, const std::filesystem::path& resources, const DropIn& d)
{
    const SystemFile file{d.path, read_resource(resources, d.resource)};
    if (const std::string found = forbidden_in(file.text); !found.empty())
        throw std::runtime_error(d.refusal_start + found + d.refusal_end);
    stage(ssh, file);
    with_guarded_writable_root(ssh, {file.root_temp()}, LIMIT, {{file.path, file.digest()}}, [&] {
        exec_checked(ssh, std::string("mkdir -p ") + d.folder, LIMIT,
                     std::string("Could not create ") + d.folder + " on the Move");
        place(ssh, file);
    });
    unstage(ssh, file);
    ssh.exec("systemctl daemon-reload", RELOAD_LIMIT);
}

void remove_dropin(SSHClient& ssh, const DropIn& d)
{
    with_guarded_writable_root(ssh, {}, LIMIT, {}, [&] {
        exec_checked(ssh, std::string("rm -f ") + d.path, LIMIT, std::string("Could not remove ") + d.path);
        // Only when no other drop-in is left in the folder.
        ssh.exec(std::string("rmdir ") + d.folder + " 2>/dev/null || true", LIMIT);
    });
    ssh.exec("systemctl daemon-reload", RELOAD_LIMIT);
}

} // namespace

const PayloadTable& app_files()
{
    static const PayloadTable table = {
        {"", {"manifest.json", "resources.rcc"}},
        {"backend",
         {"entry", "__init__.py", "main.py", "protocol.py", "bluetooth.py", "service.py", "layout_patcher.py",
          "config.py"}},
        {"qml",
         {"main.qml", "KeyboardSection.qml", "ServiceSection.qml", "PasskeyOverlay.qml", "application.qrc"}},
        {"qml/components", {"ActionButton.qml", "Card.qml", "DeviceList.qml", "StatusDot.qml"}},
        {"tools", {"__init__.py", "generate_qmap.py"}},
        {"resources", {"bt-keyboard.sh", "remarkable-bt-keyboard.service"}},
    };
    return table;
}

void _upload_app(SSHClient& ssh, const std::filesystem::path& root)
{
    std::vector<std::string> folders;
    for (const auto& [folder, files] : app_files())
        if (!folder.empty())
            folders.push_back(folder);
    std::sort(folders.begin(), folders.end());
    for (const auto& folder : folders)
        ssh.exec(std::string("mkdir -p ") + DEST_DIR + "/" + folder, LIMIT);
    ssh.exec(std::string("mkdir -p ") + DEST_DIR, LIMIT);

    for (const auto& [folder, files] : app_files()) {
        for (const auto& name : files) {
            const auto local = folder.empty() ? root / name : root / folder / name;
            const std::string remote =
                std::string(DEST_DIR) + "/" + (folder.empty() ? name : folder + "/" + name);
            if (!std::filesystem::is_regular_file(local)) {
                if (name == "resources.rcc")
                    throw std::runtime_error("Missing " + local.string() +
                                             " -- run `./build.sh` in nativeapp/ first");
                continue;
            }
            std::string bytes = read_bytes(local);
            if (is_payload_text(name))
                replace_all(bytes, "\r\n", "\n");
            ssh.upload_bytes(bytes, remote);
        }
    }
    // Fails unseen when the payload has no entry.
    ssh.exec(std::string("chmod +x ") + DEST_DIR + "/backend/entry", LIMIT);
}

std::filesystem::path _resources_dir(const std::filesystem::path& data_dir)
{
    return data_dir / "resources";
}

void _install_watchdog_dropin(SSHClient& ssh, const std::filesystem::path& resources)
{
    install_dropin(ssh, resources, WATCHDOG);
}

void _remove_watchdog_dropin(SSHClient& ssh)
{
    remove_dropin(ssh, WATCHDOG);
}

void _install_emergency_override(SSHClient& ssh, const std::filesystem::path& resources)
{
    install_dropin(ssh, resources, EMERGENCY);
}

void _remove_emergency_override(SSHClient& ssh)
{
    remove_dropin(ssh, EMERGENCY);
}

void _install_autostart(SSHClient& ssh, const std::filesystem::path& resources)
{
    const SystemFile script{AUTOSTART_SCRIPT_PATH, read_resource(resources, "keyferry-xovi-autostart.sh"),
                            true};
    const SystemFile unit{AUTOSTART_SERVICE_PATH, read_resource(resources, "keyferry-xovi.service")};
    if (const std::string found = forbidden_in(unit.text); !found.empty())
        throw std::runtime_error("Refusing to write autostart service with '" + found +
                                 "' in persistent rootfs");
    stage(ssh, script);
    stage(ssh, unit);
    with_guarded_writable_root(
        ssh, {script.root_temp(), unit.root_temp()}, LIMIT,
        {{script.path, script.digest()}, {unit.path, unit.digest()}}, [&] {
            place(ssh, script);
            exec_checked(ssh, std::string("chmod +x ") + AUTOSTART_SCRIPT_PATH, LIMIT,
                         "Could not make the autostart script executable");
            place(ssh, unit);
            exec_checked(ssh, "mkdir -p /usr/lib/systemd/system/multi-user.target.wants", LIMIT,
                         "Could not create the boot folder of the autostart");
            // The link alone enables the unit; the activation runs the script itself.
            exec_checked(ssh, std::string("ln -sf ") + AUTOSTART_SERVICE_PATH + " " + AUTOSTART_SYMLINK_PATH,
                         LIMIT, "Could not enable the autostart for boot");
        });
    unstage(ssh, script);
    unstage(ssh, unit);
    ssh.exec("systemctl daemon-reload", RELOAD_LIMIT);
}

void _remove_autostart(SSHClient& ssh)
{
    with_guarded_writable_root(ssh, {}, LIMIT, {}, [&] {
        for (const char* path : {AUTOSTART_SCRIPT_PATH, AUTOSTART_SERVICE_PATH, AUTOSTART_SYMLINK_PATH})
            exec_checked(ssh, std::string("rm -f ") + path, LIMIT, std::string("Could not remove ") + path);
    });
    ssh.exec("systemctl daemon-reload", RELOAD_LIMIT);
}

} // namespace keyferry::native_app_installer
