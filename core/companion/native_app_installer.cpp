#include "companion/native_app_installer.h"

#include "companion/native_app_steps.h"
#include "safety/tablet_guard.h"
#include "transport/transport.h"

#include <stdexcept>

namespace keyferry::companion {

namespace {

StatusCallback quietUnless(const StatusCallback& statusCb)
{
    return [statusCb](const std::string& message) {
        if (statusCb)
            statusCb(message);
    };
}

} // namespace

std::filesystem::path nativeAppRoot(const std::filesystem::path& dataDir)
{
    const auto root = std::filesystem::absolute(dataDir / "nativeapp");
    if (std::filesystem::is_directory(root))
        return root;
    throw std::runtime_error(
        "Cannot locate KeyFerry native app source. Expected at nativeapp/ alongside core/.");
}

bool isInstalled(Transport& ssh)
{
    try {
        return ssh.exec(std::string("test -d ") + DEST_DIR, 5).exitCode == 0;
    } catch (...) {
        return false;
    }
}

void install(Transport& ssh, const StatusCallback& statusCb, const InstallSources& sources)
{
    const auto root = nativeAppRoot(sources.dataDir);
    const auto resources = resourcesDir(sources.dataDir);
    const auto say = quietUnless(statusCb);

    say("Checking prerequisites...");
    ensureEntware(ssh, say, sources.entware);
    ensurePython3(ssh, say);
    ensureVellum(ssh, say, sources.vellum);
    ensureXovi(ssh, say);
    ensureAppload(ssh, say);
    vellumUpgrade(ssh, say);
    checkOsSupported(ssh, say);
    vellumReenable(ssh, say);

    say("Uploading app files...");
    uploadApp(ssh, root);

    say("Installing crash protection...");
    installWatchdogDropin(ssh, resources);
    installEmergencyOverride(ssh, resources);

    say("Setting up boot autostart...");
    installAutostart(ssh, resources);
    {
        // From the rebuild on, the interface is down until the activation
        // brings it back; should the link drop in between, the tablet starts
        // it by itself.
        TabletGuard guard(ssh, {}, INTERFACE_GUARD_DELAY);
        rebuildHashtable(ssh, say);
        activateXovi(ssh, say);
        requireTruth(ssh, {}, /*interface_must_run=*/true, INTERFACE_GUARD_DELAY);
        guard.end();
    }

    say("Install complete");
}

void uninstall(Transport& ssh, const StatusCallback& statusCb)
{
    const auto say = quietUnless(statusCb);

    say("Removing app files...");
    ssh.exec(std::string("rm -rf ") + DEST_DIR, 10);

    say("Removing crash protection...");
    removeWatchdogDropin(ssh);
    removeEmergencyOverride(ssh);

    say("Removing boot autostart...");
    removeAutostart(ssh);

    say("Restarting Move interface...");
    // In the background, a second later, so that the command returns at once;
    // without the autostart the interface comes back without XOVI. The SSH
    // server holds the command open while anything started by it still has
    // its output, hence the redirections.
    ssh.exec("(sleep 1 && systemctl restart xochitl) >/dev/null 2>&1 </dev/null &", 5);

    say("Uninstall complete");
}

} // namespace keyferry::companion
