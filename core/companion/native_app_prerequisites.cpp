// The outside tools the app needs, and their fit with the running firmware.

#include "companion/native_app_installer.h"
#include "companion/native_app_steps.h"
#include "outcome/text.h"
#include "transport/transport.h"

#include <QString>

#include <stdexcept>

namespace keyferry::companion {

namespace {

using text::lower;
using text::trimmed;

// For the short probes only; each install command brings its own, much longer limit.
constexpr double CHECK_LIMIT = 5;
constexpr const char* ENTWARE_TEMP_FILE = "/tmp/kf-entware-installer.sh";
constexpr const char* VELLUM_TEMP_FILE = "/tmp/bootstrap.sh";

// One tool's recipe for ensure(). `check` may be looser than `recheck`: Entware counts as present
// when opkg is anywhere on the PATH, but after an install it must be at /opt/bin/opkg.
struct Prerequisite {
    std::string check;
    StatusCode status;
    std::string install;
    double installLimit;
    std::string recheck;
    std::string secondRecheck; // tried when recheck fails; may be empty
    FailureCode failure;
};

bool succeeds(Transport& ssh, const std::string& cmd)
{
    return ssh.exec(cmd, CHECK_LIMIT).exitCode == 0;
}

// The outside installer's own exit code says nothing reliable; only the re-check counts.
void ensure(Transport& ssh, const StatusCallback& say, const Prerequisite& p)
{
    // Comes before the status message, so nothing is announced for a tool that is already there.
    if (succeeds(ssh, p.check))
        return;
    say({p.status, {}});
    ssh.exec(p.install, p.installLimit);
    if (succeeds(ssh, p.recheck))
        return;
    // An empty command would exit with 0 in a shell and pass as success, hence the test for empty
    // first.
    if (!p.secondRecheck.empty() && succeeds(ssh, p.secondRecheck))
        return;
    throw DeviceError(p.failure);
}

bool contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

// The second half of the check finds opkg when the session's PATH does not include /opt/bin.
void ensureEntware(Transport& ssh, const StatusCallback& say, const Download& installer)
{
    ensure(ssh, say,
           {"command -v opkg || test -x /opt/bin/opkg", StatusCode::InstallingEntware,
            verifiedDownloadCommand(installer, ENTWARE_TEMP_FILE, "--force"), 180, "test -x /opt/bin/opkg",
            "", FailureCode::EntwareNotInstalled});
}

// Needs Entware first, as opkg supplies the package. The PATH is extended for this one command so
// that opkg is found, and the package lists are refreshed before the install looks Python up.
void ensurePython3(Transport& ssh, const StatusCallback& say)
{
    ensure(ssh, say,
           {"test -x /opt/bin/python3", StatusCode::InstallingPython,
            "export PATH=/opt/bin:/opt/sbin:$PATH && opkg update && opkg install python3", 180,
            "test -x /opt/bin/python3", "", FailureCode::PythonNotInstalled});
}

void ensureVellum(Transport& ssh, const StatusCallback& say, const Download& bootstrap)
{
    ensure(ssh, say,
           {"command -v vellum", StatusCode::InstallingVellum,
            verifiedDownloadCommand(bootstrap, VELLUM_TEMP_FILE), 120, "command -v vellum", "",
            FailureCode::VellumNotInstalled});
}

// Needs the vellum command, so ensureVellum() has to come before this and before ensureAppload().
void ensureXovi(Transport& ssh, const StatusCallback& say)
{
    const std::string present = std::string("test -d ") + XOVI_DIR;
    ensure(ssh, say,
           {present, StatusCode::InstallingXovi, "vellum add xovi", 180, present, "",
            FailureCode::XoviNotInstalled});
}

// The second re-check accepts an entry in XOVI's extensions folder whose name contains "appload"
// in any case. The pipe's exit code is grep's, so a missing folder counts as not found.
void ensureAppload(Transport& ssh, const StatusCallback& say)
{
    const std::string present = std::string("test -d ") + APPLOAD_DIR;
    ensure(ssh, say,
           {present, StatusCode::InstallingAppLoad, "vellum add appload", 180, present,
            "ls /home/root/xovi/extensions.d/ | grep -qi appload", FailureCode::AppLoadNotInstalled});
}

// The exit code is not looked at, so a failed upgrade does not by itself stop the install.
void vellumUpgrade(Transport& ssh, const StatusCallback& say)
{
    say({StatusCode::UpdatingComponents, {}});
    // No terminal: `yes` answers every question the tool asks.
    ssh.exec(std::string(VELLUM_ENV) + " yes | vellum upgrade", 300);
}

// Empty when /etc/os-release is missing or has no IMG_VERSION; checkOsSupported() then skips its
// question.
std::string currentOsVersion(Transport& ssh)
{
    return QString::fromStdString(ssh.exec(". /etc/os-release && echo \"$IMG_VERSION\"", CHECK_LIMIT).out)
        .trimmed()
        .toStdString();
}

// Ends in one of three ways: a clear yes returns silently, a clear no throws with the version, and
// any other answer, an empty one included, is only reported.
void checkOsSupported(Transport& ssh, const StatusCallback& say)
{
    const std::string osVer = currentOsVersion(ssh);
    if (osVer.empty())
        return;
    const std::string verdict =
        lower(ssh.exec(std::string(VELLUM_ENV) + " vellum check-os " + shellWord(osVer), 60).out);
    // The whole phrase is needed: "incompatible" contains "compatible", so the short word alone
    // would take a refusal for a yes.
    if (contains(verdict, "all packages are compatible"))
        return;
    if (contains(verdict, "incompatible") || contains(verdict, "not compatible"))
        throw DeviceError(FailureCode::FirmwareTooNewForXovi, {osVer});
    // Left to the rebuild, which stops an install on a firmware that XOVI cannot serve.
    say({StatusCode::CompatibilityUnconfirmed, {osVer}});
}

void vellumReenable(Transport& ssh, const StatusCallback& say)
{
    say({StatusCode::RestoringModifications, {}});
    // A firmware update replaces the system partition and drops XOVI's changes there.
    ssh.exec(std::string(VELLUM_ENV) + " yes | vellum reenable", 120);
}

std::string shellWord(const std::string& text)
{
    static const std::string plain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._+-";
    // An empty text is left to the quoting below and becomes '', which keeps it as an argument
    // instead of letting it vanish from the command.
    if (!text.empty() && text.find_first_not_of(plain) == std::string::npos)
        return text;
    // Nothing is special to the shell inside single quotes except the quote itself, so each one
    // closes the quoting, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

} // namespace keyferry::companion
