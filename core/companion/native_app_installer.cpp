#include "companion/native_app_installer.h"

#include "companion/native_app_steps.h"
#include "safety/tablet_guard.h"
#include "transport/transport.h"

#include <stdexcept>

namespace keyferry::companion {

namespace {

StatusCallback quietUnless(const StatusCallback& statusCb)
{
    return [statusCb](const Status& status) {
        if (statusCb)
            statusCb(status);
    };
}

} // namespace

std::filesystem::path nativeAppRoot(const std::filesystem::path& dataDir)
{
    auto root = std::filesystem::absolute(dataDir / "nativeapp");
    if (std::filesystem::is_directory(root))
        return root;
    throw DeviceError(FailureCode::AppSourceMissing, {root.string()});
}

InstallState installState(Transport& ssh)
{
    return readInstallState(ssh).value_or(InstallState::Absent);
}

std::optional<InstallState> readInstallState(Transport& ssh)
{
    const std::string dest = DEST_DIR;
    std::string anyPart = "[ -e " + dest + " ]";
    for (const char* path : {WATCHDOG_DROPIN_PATH, EMERGENCY_DROPIN_PATH, AUTOSTART_SCRIPT_PATH,
                             AUTOSTART_SERVICE_PATH, AUTOSTART_SYMLINK_PATH})
        anyPart += std::string(" || [ -e ") + path + " ] || [ -L " + path + " ]";
    try {
        const auto result =
            ssh.exec("if cd " + dest + " 2>/dev/null && sha256sum -c " + APP_INSTALLED_MARKER +
                         " >/dev/null 2>&1; then echo complete; elif " + anyPart +
                         "; then echo partial; else echo absent; fi",
                     5);
        if (result.out == "complete\n")
            return InstallState::Complete;
        if (result.out == "partial\n")
            return InstallState::Partial;
        return InstallState::Absent;
    } catch (...) {
        // No answer: nothing is known.
        return std::nullopt;
    }
}

bool isInstalled(Transport& ssh)
{
    return installState(ssh) == InstallState::Complete;
}

void install(Transport& ssh, const StatusCallback& statusCb, const InstallSources& sources)
{
    const auto root = nativeAppRoot(sources.dataDir);
    requireWholePayload(root);
    const auto resources = resourcesDir(sources.dataDir);
    const auto say = quietUnless(statusCb);

    say({StatusCode::CheckingPrerequisites, {}});
    ensureEntware(ssh, say, sources.entware);
    ensurePython3(ssh, say);
    ensureVellum(ssh, say, sources.vellum);
    ensureXovi(ssh, say);
    ensureAppload(ssh, say);
    vellumUpgrade(ssh, say);
    checkOsSupported(ssh, say);
    vellumReenable(ssh, say);

    say({StatusCode::UploadingAppFiles, {}});
    uploadApp(ssh, root);

    say({StatusCode::InstallingCrashProtection, {}});
    installWatchdogDropin(ssh, resources);
    installEmergencyOverride(ssh, resources);

    say({StatusCode::SettingUpAutostart, {}});
    installAutostart(ssh, resources);
    sendRebuildScript(ssh);
    {
        // From the rebuild on, the interface is down until the activation
        // brings it back; should the link drop in between, the tablet starts
        // it by itself.
        TabletGuard guard(ssh, {});
        rebuildHashtable(guard, say);
        activateXovi(guard, say);
        guard.requireTruth({}, /*interfaceMustRun=*/true);
        guard.end();
    }
    // Only now does the tablet count the app as installed.
    markInstalled(ssh);

    say({StatusCode::InstallComplete, {}});
}

void uninstall(Transport& ssh, const StatusCallback& statusCb)
{
    const auto say = quietUnless(statusCb);

    say({StatusCode::RemovingAppFiles, {}});
    // The mark first: a removal cut short leaves no app that counts as installed.
    execChecked(ssh,
                std::string("rm -f ") + DEST_DIR + "/" + APP_INSTALLED_MARKER + " && rm -rf " + DEST_DIR +
                    " " + APP_STAGING_DIR + " " + APP_REPLACED_DIR,
                10, FailureCode::AppNotRemoved);

    say({StatusCode::RemovingCrashProtection, {}});
    removeWatchdogDropin(ssh);
    removeEmergencyOverride(ssh);

    say({StatusCode::RemovingAutostart, {}});
    removeAutostart(ssh);

    // Waited for, so that whatever follows (the service's removal puts the
    // stock library back) never meets a restart still under way.
    say({StatusCode::RestartingInterface, {}});
    restartWithoutXovi(ssh);

    say({StatusCode::UninstallComplete, {}});
}

} // namespace keyferry::companion
