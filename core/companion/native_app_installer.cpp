#include "companion/native_app_installer.h"

#include "companion/native_app_steps.h"
#include "safety/tablet_guard.h"
#include "transport/ssh_client.h"

#include <stdexcept>

namespace keyferry::native_app_installer {

namespace {

StatusCallback quiet_unless(const StatusCallback& status_cb)
{
    return [status_cb](const std::string& message) {
        if (status_cb)
            status_cb(message);
    };
}

} // namespace

std::filesystem::path native_app_root(const std::filesystem::path& data_dir)
{
    const auto root = std::filesystem::absolute(data_dir / "nativeapp");
    if (std::filesystem::is_directory(root))
        return root;
    throw std::runtime_error(
        "Cannot locate KeyFerry native app source. Expected at nativeapp/ alongside core/.");
}

bool is_installed(SSHClient& ssh)
{
    try {
        return ssh.exec(std::string("test -d ") + DEST_DIR, 5).exit_code == 0;
    } catch (...) {
        return false;
    }
}

void install(SSHClient& ssh, const StatusCallback& status_cb, const InstallSources& sources)
{
    const auto root = native_app_root(sources.data_dir);
    const auto resources = _resources_dir(sources.data_dir);
    const auto say = quiet_unless(status_cb);

    say("Checking prerequisites...");
    _ensure_entware(ssh, say, sources.entware);
    _ensure_python3(ssh, say);
    _ensure_vellum(ssh, say, sources.vellum);
    _ensure_xovi(ssh, say);
    _ensure_appload(ssh, say);
    _vellum_upgrade(ssh, say);
    _check_os_supported(ssh, say);
    _vellum_reenable(ssh, say);

    say("Uploading app files...");
    _upload_app(ssh, root);

    say("Installing crash protection...");
    _install_watchdog_dropin(ssh, resources);
    _install_emergency_override(ssh, resources);

    say("Setting up boot autostart...");
    _install_autostart(ssh, resources);
    {
        // From the rebuild on, the interface is down until the activation
        // brings it back; should the link drop in between, the tablet starts
        // it by itself.
        TabletGuard guard(ssh, {}, INTERFACE_GUARD_DELAY);
        _rebuild_hashtable(ssh, say);
        _activate_xovi(ssh, say);
        require_truth(ssh, {}, /*interface_must_run=*/true, INTERFACE_GUARD_DELAY);
        guard.end();
    }

    say("Install complete");
}

void uninstall(SSHClient& ssh, const StatusCallback& status_cb)
{
    const auto say = quiet_unless(status_cb);

    say("Removing app files...");
    ssh.exec(std::string("rm -rf ") + DEST_DIR, 10);

    say("Removing crash protection...");
    _remove_watchdog_dropin(ssh);
    _remove_emergency_override(ssh);

    say("Removing boot autostart...");
    _remove_autostart(ssh);

    say("Restarting Move interface...");
    // In the background, a second later, so that the command returns at once;
    // without the autostart the interface comes back without XOVI. The SSH
    // server holds the command open while anything started by it still has
    // its output, hence the redirections.
    ssh.exec("(sleep 1 && systemctl restart xochitl) >/dev/null 2>&1 </dev/null &", 5);

    say("Uninstall complete");
}

} // namespace keyferry::native_app_installer
