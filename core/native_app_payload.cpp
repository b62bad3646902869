// The app's files, the crash protection drop-ins and the boot autostart.

#include "local_files.h"
#include "native_app_installer.h"
#include "native_app_steps.h"
#include "ssh_client.h"
#include "writable_root.h"

#include <QFile>

#include <algorithm>
#include <stdexcept>

namespace keyferry::native_app_installer {

namespace {

constexpr double LIMIT = 5;
// Used for systemctl daemon-reload, which gets twice the limit of the other commands here.
constexpr double RELOAD_LIMIT = 10;

// Opened without QIODevice::Text, so Qt translates no line ends and the bytes arrive as stored.
// Callers normalize text themselves.
std::string read_bytes(const std::filesystem::path& path)
{
    QFile file(qpath(path));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Could not read " + path.string() + ": " + file.errorString().toStdString());
    return file.readAll().toStdString();
}

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not matched again. The searched text must not be empty: it would match at every position and the
// loop would not end.
void replace_all(std::string& text, const std::string& from, const std::string& to)
{
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool ends_with(const std::string& text, const std::string& end)
{
    // The size test comes first because the unsigned subtraction would wrap for a text shorter
    // than the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Payload text files travel with LF line ends; the compiled resource file byte for byte.
bool is_payload_text(const std::string& name)
{
    static const char* const text_ends[] = {".py", ".sh", ".qml", ".qrc", ".json", ".service"};
    // Takes the bare file name, without its folder. "entry" has no extension, so it is matched
    // whole.
    return name == "entry" || std::any_of(std::begin(text_ends), std::end(text_ends),
                                          [&](const char* e) { return ends_with(name, e); });
}

// A resources file as text, every line end (CR LF or a lone CR) made LF.
std::string read_resource(const std::filesystem::path& resources, const std::string& name)
{
    std::string text = read_bytes(resources / name);
    // Pairs go first: turning each CR into LF straight away would make "a\r\nb" into "a\n\nb",
    // with an extra blank line.
    replace_all(text, "\r\n", "\n");
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

// The first forbidden directive in the text, in the order they are looked for; empty when none.
std::string forbidden_in(const std::string& text)
{
    // A plain substring search, so a directive named inside a comment of the file counts as found
    // too.
    for (const char* directive : FORBIDDEN_DIRECTIVES)
        if (text.find(directive) != std::string::npos)
            return directive;
    return {};
}

// One drop-in: its file name among the resources, the folder and full path it gets on the device,
// and the two halves of the error message that enclose the forbidden directive.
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

void install_dropin(SSHClient& ssh, const std::filesystem::path& resources, const DropIn& d)
{
    // Reading and checking come before the root is made writable, so an unreadable resource or a
    // forbidden directive throws with nothing changed on the device.
    const std::string text = read_resource(resources, d.resource);
    if (const std::string found = forbidden_in(text); !found.empty())
        throw std::runtime_error(d.refusal_start + found + d.refusal_end);
    with_writable_root(ssh, LIMIT, [&] {
        ssh.exec(std::string("mkdir -p ") + d.folder, LIMIT);
        ssh.upload_string(text, d.path);
    });
    // systemd keeps its loaded units until told to reread them, so the new drop-in counts only
    // after this.
    ssh.exec("systemctl daemon-reload", RELOAD_LIMIT);
}

void remove_dropin(SSHClient& ssh, const DropIn& d)
{
    with_writable_root(ssh, LIMIT, [&] {
        // With -f a missing file is no error, so removing a drop-in that was never installed works
        // as well.
        ssh.exec(std::string("rm -f ") + d.path, LIMIT);
        // Only when no other drop-in is left in the folder.
        ssh.exec(std::string("rmdir ") + d.folder + " 2>/dev/null || true", LIMIT);
    });
    ssh.exec("systemctl daemon-reload", RELOAD_LIMIT);
}

} // namespace

// Maps each folder to its files. The same relative path serves under the local root and under
// DEST_DIR, and the empty folder stands for the top of both. A new app file must be listed here to
// be uploaded.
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
    // Gives a fixed order with parents before children, such as "qml" before "qml/components".
    std::sort(folders.begin(), folders.end());
    for (const auto& folder : folders)
        ssh.exec(std::string("mkdir -p ") + DEST_DIR + "/" + folder, LIMIT);
    // Covers the top folder itself, which the loop above skips as the empty entry.
    ssh.exec(std::string("mkdir -p ") + DEST_DIR, LIMIT);

    for (const auto& [folder, files] : app_files()) {
        for (const auto& name : files) {
            // The empty folder is handled apart so that no double slash appears: "Card.qml" in
            // "qml/components" goes to DEST_DIR/qml/components/Card.qml, "manifest.json" to
            // DEST_DIR/manifest.json.
            const auto local = folder.empty() ? root / name : root / folder / name;
            const std::string remote =
                std::string(DEST_DIR) + "/" + (folder.empty() ? name : folder + "/" + name);
            // Only resources.rcc is required, being a build product; another listed file that is
            // absent is skipped without a word. The folders already exist on the device when this
            // throws.
            if (!std::filesystem::is_regular_file(local)) {
                if (name == "resources.rcc")
                    throw std::runtime_error("Missing " + local.string() +
                                             " -- run `./build.sh` in nativeapp/ first");
                continue;
            }
            std::string bytes = read_bytes(local);
            // Unlike read_resource, this changes only CR LF pairs and keeps a lone CR.
            // resources.rcc must skip it, since a 0D 0A pair in binary data is content and
            // dropping a byte would corrupt the file.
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

// The resources argument is the folder that holds the drop-in file itself, as _resources_dir
// returns it.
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
    const std::string script = read_resource(resources, "keyferry-xovi-autostart.sh");
    const std::string unit = read_resource(resources, "keyferry-xovi.service");
    // Only the unit is searched for forbidden directives, not the script. Both are read
    // beforehand, so a missing resource or a refusal leaves the root file system untouched.
    if (const std::string found = forbidden_in(unit); !found.empty())
        throw std::runtime_error("Refusing to write autostart service with '" + found +
                                 "' in persistent rootfs");
    with_writable_root(ssh, LIMIT, [&] {
        // The link comes last, so the unit is enabled only once the script and the unit it points
        // to have been sent. Since ln -sf replaces an existing link, installing again over an
        // earlier install works.
        ssh.upload_string(script, AUTOSTART_SCRIPT_PATH);
        ssh.exec(std::string("chmod +x ") + AUTOSTART_SCRIPT_PATH, LIMIT);
        ssh.upload_string(unit, AUTOSTART_SERVICE_PATH);
        ssh.exec("mkdir -p /usr/lib/systemd/system/multi-user.target.wants", LIMIT);
        // The link alone enables the unit; the activation runs the script itself.
        ssh.exec(std::string("ln -sf ") + AUTOSTART_SERVICE_PATH + " " + AUTOSTART_SYMLINK_PATH, LIMIT);
    });
    ssh.exec("systemctl daemon-reload", RELOAD_LIMIT);
}

void _remove_autostart(SSHClient& ssh)
{
    with_writable_root(ssh, LIMIT, [&] {
        // Each path is removed on its own with -f, so a partly finished install can be cleared
        // too. The multi-user.target.wants folder stays, as other units may have links there.
        for (const char* path : {AUTOSTART_SCRIPT_PATH, AUTOSTART_SERVICE_PATH, AUTOSTART_SYMLINK_PATH})
            ssh.exec(std::string("rm -f ") + path, LIMIT);
    });
    ssh.exec("systemctl daemon-reload", RELOAD_LIMIT);
}

} // namespace keyferry::native_app_installer
