#include "service/service_installer.h"

#include "host/local_files.h"
#include "host/resource_dir.h"
#include "language/layout_patcher.h"
#include "safety/tablet_guard.h"
#include "safety/writable_root.h"
#include "transport/ssh_errors.h"
#include "transport/transport.h"

#include <QFile>

#include <stdexcept>

namespace keyferry {

namespace {

std::string cmd(const char* verb, const char* path)
{
    return std::string(verb) + " " + path;
}

// Files are written under temporary names and renamed into place. The unit
// is first staged in the writable home folder, so that / is writable only for
// a local copy. Systemd ignores names without a unit suffix.
constexpr const char* SCRIPT_TEMP = "/home/root/.keyferry/.bt-keyboard.sh.keyferry-new";
constexpr const char* UNIT_STAGED_PATH = "/home/root/.keyferry/.remarkable-bt-keyboard.service.staged";
constexpr const char* UNIT_STAGED_TEMP = "/home/root/.keyferry/.remarkable-bt-keyboard.service.keyferry-new";
constexpr const char* UNIT_TEMP = "/usr/lib/systemd/system/.remarkable-bt-keyboard.service.keyferry-new";
constexpr const char* KEYBOARD_MAC_TEMP = "/home/root/.keyferry-keyboard.keyferry-new";

} // namespace

std::filesystem::path resourcesDir()
{
    return resourceBaseDir() / "resources";
}

std::string readPayload(const std::filesystem::path& folder, const std::string& name)
{
    const auto path = folder / name;
    QFile file(qpath(path));
    if (!file.open(QIODevice::ReadOnly))
        throw DeviceError(FailureCode::LocalReadFailed, {path.string()}, file.errorString().toStdString());
    QByteArray text = file.readAll();
    text.replace("\r\n", "\n");
    return text.toStdString();
}

void install(Transport& ssh, const std::filesystem::path& resources)
{
    execChecked(ssh, cmd("mkdir -p", SCRIPT_DIR), 30, FailureCode::RemoteFolderNotCreated, {SCRIPT_DIR});
    const std::string script = readPayload(resources, SCRIPT_NAME);
    // Written in place, a script cut short by a dropped link would be run by
    // the unit every few seconds forever: it goes to a temporary name, is made
    // executable and checked, and only then takes the script's place.
    ssh.uploadString(script, SCRIPT_TEMP);
    execChecked(ssh,
                cmd("chmod +x", SCRIPT_TEMP) + " && " +
                    commitFileCommand(SCRIPT_TEMP, SCRIPT_REMOTE_PATH, sha256Hex(script)),
                30, FailureCode::ScriptNotInstalled);

    const std::string unit = readPayload(resources, SERVICE_NAME);
    const std::string unitDigest = sha256Hex(unit);
    writeFileWhole(ssh, UNIT_STAGED_PATH, UNIT_STAGED_TEMP, unit, FailureCode::UnitNotSent);
    withGuardedWritableRoot(
        ssh, {UNIT_TEMP}, quickStep(10), {{SERVICE_PERSISTENT_PATH, unitDigest}}, [&](TabletGuard& guard) {
            guard.execChecked(
                installFileCommand(UNIT_STAGED_PATH, UNIT_TEMP, SERVICE_PERSISTENT_PATH, unitDigest),
                quickStep(10), FailureCode::UnitNotInstalled);
            guard.execChecked(cmd("mkdir -p", ENABLE_SYMLINK_DIR), quickStep(10),
                              FailureCode::BootFolderNotCreated);
            guard.execChecked(std::string("ln -sf ") + SERVICE_PERSISTENT_PATH + " " + ENABLE_SYMLINK_PATH,
                              quickStep(10), FailureCode::ServiceNotEnabled);
        });
    ssh.exec(cmd("rm -f", UNIT_STAGED_PATH), 5);

    ssh.exec(cmd("rm -f", SERVICE_VOLATILE_PATH), 5);
    ssh.exec("systemctl daemon-reload", 30);
    const auto started = ssh.exec(cmd("systemctl start", SERVICE_NAME), 30);
    if (started.exitCode != 0)
        throw DeviceError(FailureCode::ServiceNotStarted, {},
                          commandDetail(started.exitCode, started.out, started.err));
}

void uninstall(Transport& ssh)
{
    restoreOriginal(ssh);
    ssh.exec(cmd("systemctl stop", SERVICE_NAME), 10);
    ssh.exec(cmd("systemctl disable", SERVICE_NAME), 5);
    withGuardedWritableRoot(ssh, {UNIT_TEMP}, quickStep(10), {}, [&](TabletGuard& guard) {
        guard.execChecked(cmd("rm -f", SERVICE_PERSISTENT_PATH), quickStep(5), FailureCode::UnitNotRemoved);
        guard.execChecked(cmd("rm -f", ENABLE_SYMLINK_PATH), quickStep(5), FailureCode::ServiceNotDisabled);
    });
    ssh.exec(cmd("rm -f", SERVICE_VOLATILE_PATH), 5);
    // Only the service's own files: KeyFerry's folder also holds what others
    // keep there, such as the app autostart's count of failed XOVI starts,
    // which must outlive the service or a failing XOVI gets fresh attempts.
    // The folder goes only when nothing is left in it.
    ssh.exec(std::string("rm -f ") + SCRIPT_REMOTE_PATH + " " + SCRIPT_TEMP + " " + UNIT_STAGED_PATH + " " +
                 UNIT_STAGED_TEMP + " && { rmdir " + SCRIPT_DIR + " 2>/dev/null || true; }",
             5);
    ssh.exec(cmd("rm -f", KEYBOARD_MAC_PATH), 5);
    ssh.exec("systemctl daemon-reload", 5);
}

void saveKeyboardMac(Transport& ssh, const std::string& mac)
{
    try {
        ssh.uploadBytes(mac, KEYBOARD_MAC_TEMP);
    } catch (const LinkLostError&) {
        throw;
    } catch (const SshError& e) {
        // The transfer's own words name only the temporary file.
        throw DeviceError(FailureCode::KeyboardNotSaved, {}, e.failure().detail);
    }
    execChecked(ssh, commitFileCommand(KEYBOARD_MAC_TEMP, KEYBOARD_MAC_PATH, sha256Hex(mac)), 30,
                FailureCode::KeyboardNotSaved);
}

} // namespace keyferry
