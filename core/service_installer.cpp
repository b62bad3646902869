/*
 * Puts a systemd service on a device over SSH, takes it off again, and stores the keyboard file.
 * Installing sends the script first, then changes the unit and its boot link inside
 * with_writable_root, and finally reloads systemd and starts the service. Uninstalling stops and
 * disables the service before deleting what was put there. No state is kept here between calls.
 */
#include "service_installer.h"

#include "layout_patcher.h"
#include "local_files.h"
#include "resource_dir.h"
#include "ssh_client.h"
#include "writable_root.h"

#include <QFile>

#include <stdexcept>

namespace keyferry {

namespace {

std::string cmd(const char* verb, const char* path)
{
    return std::string(verb) + " " + path;
}

} // namespace

std::filesystem::path _resources_dir()
{
    return resource_base_dir() / "resources";
}

std::string read_payload(const std::filesystem::path& folder, const std::string& name)
{
    const auto path = folder / name;
    QFile file(qpath(path));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Could not read " + path.string() + ": " + file.errorString().toStdString());
    QByteArray text = file.readAll();
    // The file is opened without text mode, so CR LF pairs arrive intact and are turned here:
    // "a\r\nb" becomes "a\nb". A carriage return left on a script's first line would count as part
    // of the interpreter's name.
    text.replace("\r\n", "\n");
    return text.toStdString();
}

void install(SSHClient& ssh, const std::filesystem::path& resources)
{
    ssh.exec(cmd("mkdir -p", SCRIPT_DIR), 30);
    ssh.upload_string(read_payload(resources, SCRIPT_NAME), SCRIPT_REMOTE_PATH);
    ssh.exec(cmd("chmod +x", SCRIPT_REMOTE_PATH), 30);
    // Read before the root is made writable, so an unreadable local file throws without touching
    // it.
    const std::string unit = read_payload(resources, SERVICE_NAME);
    with_writable_root(ssh, 30, [&] {
        ssh.upload_string(unit, SERVICE_PERSISTENT_PATH);
        ssh.exec(cmd("mkdir -p", ENABLE_SYMLINK_DIR), 30);
        // -f replaces an existing link, so installing again works.
        ssh.exec(std::string("ln -sf ") + SERVICE_PERSISTENT_PATH + " " + ENABLE_SYMLINK_PATH, 30);
    });
    // Deleted before the reload, so systemd no longer finds this copy when it rereads its units.
    ssh.exec(cmd("rm -f", SERVICE_VOLATILE_PATH), 5);
    ssh.exec("systemctl daemon-reload", 30);
    const auto started = ssh.exec(cmd("systemctl start", SERVICE_NAME), 30);
    if (started.exit_code != 0)
        throw std::runtime_error("Failed to start service: " +
                                 (started.err.empty() ? started.out : started.err));
}

void uninstall(SSHClient& ssh)
{
    restore_original(ssh);
    // Stopping and disabling come while the unit file still exists for systemctl to work with.
    ssh.exec(cmd("systemctl stop", SERVICE_NAME), 10);
    ssh.exec(cmd("systemctl disable", SERVICE_NAME), 5);
    with_writable_root(ssh, 30, [&] {
        ssh.exec(cmd("rm -f", SERVICE_PERSISTENT_PATH), 5);
        ssh.exec(cmd("rm -f", ENABLE_SYMLINK_PATH), 5);
    });
    ssh.exec(cmd("rm -f", SERVICE_VOLATILE_PATH), 5);
    ssh.exec(cmd("rm -rf", SCRIPT_DIR), 5);
    ssh.exec(cmd("rm -f", KEYBOARD_MAC_PATH), 5);
    ssh.exec("systemctl daemon-reload", 5);
}

void save_keyboard_mac(SSHClient& ssh, const std::string& mac)
{
    ssh.upload_string(mac, KEYBOARD_MAC_PATH);
}

} // namespace keyferry
