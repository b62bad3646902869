#include "safety/tablet_guard.h"
#include "outcome/text.h"

#include "transport/transport.h"

#include <QCryptographicHash>
#include <QLoggingCategory>

#include <sstream>
#include <stdexcept>

namespace keyferry {

namespace {

using text::lower;
using text::trimmed;

Q_LOGGING_CATEGORY(lcGuard, "keyferry.guard")

// Room left over beyond the files themselves: file system overhead, logs.
constexpr std::size_t SPACE_MARGIN = std::size_t{1024} * 1024;

void requireTruthOf(const TabletTruth& truth,
                    const std::vector<std::pair<std::string, std::string>>& fileDigests,
                    bool interfaceMustRun, double guardDelay)
{
    // The seconds until it puts itself right, then what is wrong.
    std::vector<std::string> wrong{std::to_string(static_cast<int>(guardDelay + GUARD_DUTY_TIME + 0.999))};
    if (interfaceMustRun && !truth.interfaceActive)
        wrong.emplace_back("interface");
    else if (interfaceMustRun && !truth.interfaceCurrent)
        wrong.emplace_back("library");
    if (!truth.rootReadOnly)
        wrong.emplace_back("root");
    for (std::size_t i = 0; i < fileDigests.size(); ++i)
        if (i >= truth.digests.size() || truth.digests[i] != fileDigests[i].second)
            wrong.push_back(fileDigests[i].first);
    if (wrong.size() > 1)
        throw DeviceError(FailureCode::NotBackAsExpected, wrong);
}

std::string digestTest(const std::string& file, const std::string& sha256Hex)
{
    return "[ \"$(sha256sum " + file + " | cut -d' ' -f1)\" = " + sha256Hex + " ]";
}

} // namespace

std::string sha256Hex(std::string_view data)
{
    return QCryptographicHash::hash(QByteArrayView(data.data(), static_cast<qsizetype>(data.size())),
                                    QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

CommandResult execChecked(Transport& ssh, const std::string& cmd, double timeout, FailureCode what,
                          std::vector<std::string> args)
{
    CommandResult result = ssh.exec(cmd, timeout);
    if (result.exitCode != 0)
        throw DeviceError(what, std::move(args), commandDetail(result.exitCode, result.out, result.err));
    return result;
}

TabletGuard::TabletGuard(Transport& ssh, const std::vector<std::string>& rootTempFiles)
    : m_ssh(ssh)
    , m_exclusive(ssh.exclusive())
{
    for (const auto& file : rootTempFiles)
        m_cleanup += file + " ";
}

TabletGuard::~TabletGuard()
{
    if (m_ended || !m_armed || !m_ssh.isConnected())
        return;
    try {
        end();
    } catch (...) {
        // Left running, the guard finds the tablet as it is and puts it right.
    }
}

std::string TabletGuard::armCommand(double limit) const
{
    const std::string a = GUARD_UNITS[0], b = GUARD_UNITS[1], legacy = GUARD_UNIT;
    const int delay = static_cast<int>(limit + GUARD_MARGIN + 0.999);
    // The unit not in use is armed first and the other stopped after it, so a
    // cut at any point here leaves a guard armed. The guard's script runs in
    // bash, root's shell on the tablet, so that it finds the same tools as the
    // commands sent over SSH. What arming prints is dropped: the step's own
    // output follows. A timer's default accuracy is a minute (systemd.timer(5),
    // AccuracySec=): with nothing else waking systemd, a guard fired up to a
    // minute late; it asks for a tenth of a second.
    std::string choose;
    if (m_armedUnit < 0)
        // Which unit is in use is read from the tablet: a guard left by an
        // interrupted run has the same duty as this one, which takes its
        // place, and the unit to arm may still be loaded.
        choose = "if systemctl is-active " + a + ".timer >/dev/null 2>&1; then kf_new=" + b + " kf_old=\"" +
                 a + " " + legacy + "\"; else kf_new=" + a + " kf_old=\"" + b + " " + legacy +
                 "\"; fi; systemctl stop $kf_new.timer $kf_new.service >/dev/null 2>&1; ";
    else
        // This guard armed the other unit last and stopped this one.
        choose = "kf_new=" + std::string(GUARD_UNITS[1 - m_armedUnit]) +
                 " kf_old=" + GUARD_UNITS[m_armedUnit] + "; ";
    return choose + "systemd-run --quiet --collect --unit=$kf_new --on-active=" + std::to_string(delay) +
           " --timer-property=AccuracySec=100ms" +
           " --description='KeyFerry: bring the interface back' /bin/bash -c 'rm -f " + m_cleanup +
           rootTemporaryPatterns() + "; " + readOnlyAgainCommand() +
           "; systemctl is-active xochitl >/dev/null || { " + START_INTERFACE +
           "; }' "
           ">/dev/null 2>&1 || { echo 'KF_GUARD_NOT_ARMED' >&2; exit 97; }; "
           "for kf_unit in $kf_old; do systemctl stop $kf_unit.timer $kf_unit.service >/dev/null 2>&1; done; "
           "echo \"KF_GUARD=$kf_new\" >&2; ";
}

CommandResult TabletGuard::exec(const std::string& cmd, double limit)
{
    // The step runs in a subshell of its own, so that an exit inside it still
    // leaves its exit code as the command's.
    CommandResult result;
    try {
        result = m_ssh.exec(armCommand(limit) + "( " + cmd + " )", limit);
    } catch (...) {
        // Whether the arming went through is not known: the next one reads it.
        m_armedUnit = -1;
        throw;
    }
    if (result.exitCode == 97 && result.err.find("KF_GUARD_NOT_ARMED") != std::string::npos)
        throw DeviceError(FailureCode::GuardNotStarted);
    // Which unit now holds the duty, told on the first line of stderr; the
    // step's own stderr follows it.
    const std::string marker = "KF_GUARD=";
    m_armedUnit = -1;
    if (result.err.starts_with(marker)) {
        const auto end = result.err.find('\n');
        const std::string unit = result.err.substr(marker.size(), end - marker.size());
        m_armedUnit = unit == GUARD_UNITS[0] ? 0 : unit == GUARD_UNITS[1] ? 1 : -1;
        result.err.erase(0, end == std::string::npos ? std::string::npos : end + 1);
    }
    m_armed = true;
    m_delay = limit + GUARD_MARGIN;
    return result;
}

CommandResult TabletGuard::execChecked(const std::string& cmd, double limit, FailureCode what,
                                       std::vector<std::string> args)
{
    CommandResult result = exec(cmd, limit);
    if (result.exitCode != 0)
        throw DeviceError(what, std::move(args), commandDetail(result.exitCode, result.out, result.err));
    return result;
}

void TabletGuard::arm(double limit)
{
    exec("true", limit);
}

void TabletGuard::requireTruth(const std::vector<std::pair<std::string, std::string>>& fileDigests,
                               bool interfaceMustRun)
{
    constexpr double READ_LIMIT = quickStep(5);
    std::vector<std::string> files;
    files.reserve(fileDigests.size());
    for (const auto& [file, digest] : fileDigests)
        files.push_back(file);
    const TabletTruth truth = truthFromOutput(exec(truthCommand(files), READ_LIMIT).out);
    requireTruthOf(truth, fileDigests, interfaceMustRun, m_delay);
}

bool TabletGuard::end()
{
    if (m_ended)
        return true;
    // One command, so that what is checked is what the tablet is when the
    // timers stop. Should they not stop, the guard finds the tablet whole
    // when it runs and changes nothing.
    std::string stopTimers, anyTimerLeft;
    for (const std::string unit : {GUARD_UNITS[0], GUARD_UNITS[1], GUARD_UNIT}) {
        stopTimers += " " + unit + ".timer";
        anyTimerLeft += "systemctl is-active " + unit + ".timer >/dev/null 2>&1 || ";
    }
    const auto result =
        m_ssh.exec("systemctl is-active xochitl >/dev/null && [ -z \"$(" + staleInterfaceCommand() +
                       ")\" ] && "
                       "[ \"$(grep ' / ' /proc/mounts | tail -n 1 | cut -d' ' -f4 | cut -d, -f1)\" = ro ] && "
                       "! ls -d " +
                       rootTemporaryPatterns() + " >/dev/null 2>&1 && { systemctl stop" + stopTimers +
                       " >/dev/null 2>&1; " + anyTimerLeft + "echo guard=ended; }",
                   10);
    m_ended = result.out.find("guard=ended") != std::string::npos;
    if (!m_ended)
        qCWarning(lcGuard) << "The tablet is not whole yet: its safety guard stays armed";
    return m_ended;
}

std::string rootTemporaryPatterns()
{
    return "/usr/lib/.*.keyferry-new /usr/lib/plugins/platforms/.*.keyferry-new "
           "/usr/lib/systemd/system/.*.keyferry-new /usr/lib/systemd/system/*.d/.*.keyferry-new";
}

std::string staleInterfaceCommand()
{
    // No quotes of its own: it also runs inside the guard's quoted script.
    return "for kf_pid in $(pidof xochitl); do grep -qs \" /usr/.* (deleted)$\" /proc/$kf_pid/maps && "
           "echo interface=stale; done";
}

std::string readOnlyAgainCommand()
{
    return std::string(
               "{ mount -o remount,ro / || { systemctl stop xochitl; mount -o remount,ro /; kf_ro=$?; ") +
           START_INTERFACE + "; exit $kf_ro; }; }";
}

std::string truthCommand(const std::vector<std::string>& files)
{
    std::string cmd = "systemctl is-active xochitl >/dev/null && echo interface=active; " +
                      staleInterfaceCommand() +
                      "; echo \"root=$(grep ' / ' /proc/mounts | tail -n 1 | cut -d' ' -f4)\"";
    for (const auto& file : files)
        cmd += "; echo \"digest=$(sha256sum " + file + " 2>/dev/null | cut -d' ' -f1)\"";
    return cmd;
}

TabletTruth truthFromOutput(const std::string& out)
{
    TabletTruth truth;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        line = trimmed(line);
        if (line == "interface=active")
            truth.interfaceActive = true;
        else if (line == "interface=stale")
            truth.interfaceCurrent = false;
        else if (line.starts_with("root="))
            truth.rootReadOnly = (line.substr(5) + ",").starts_with("ro,");
        else if (line.starts_with("digest="))
            truth.digests.push_back(line.substr(7));
    }
    return truth;
}

TabletTruth readTruth(Transport& ssh, const std::vector<std::string>& files)
{
    return truthFromOutput(ssh.exec(truthCommand(files), 5).out);
}

void requireTruth(Transport& ssh, const std::vector<std::pair<std::string, std::string>>& fileDigests,
                  bool interfaceMustRun, double guardDelay)
{
    std::vector<std::string> files;
    files.reserve(fileDigests.size());
    for (const auto& [file, digest] : fileDigests)
        files.push_back(file);
    requireTruthOf(readTruth(ssh, files), fileDigests, interfaceMustRun, guardDelay);
}

void requireFreeSpace(Transport& ssh, const std::vector<std::pair<std::string, std::size_t>>& needs)
{
    std::string cmd = "df -Pk";
    for (const auto& [path, bytes] : needs)
        cmd += " " + path;
    const auto result = execChecked(ssh, cmd, 10, FailureCode::FreeSpaceUnreadable,
                                    {needs.empty() ? "/" : needs.front().first});
    std::istringstream lines(result.out);
    std::string line;
    std::getline(lines, line); // the heading
    for (const auto& [path, bytes] : needs) {
        std::string fs, blocks, used;
        unsigned long long availableKb = 0;
        if (!std::getline(lines, line) || !(std::istringstream(line) >> fs >> blocks >> used >> availableKb))
            throw DeviceError(FailureCode::FreeSpaceUnreadable, {path});
        const unsigned long long needed = bytes + SPACE_MARGIN;
        if (availableKb * 1024 < needed)
            throw DeviceError(FailureCode::NotEnoughSpace,
                              {path, std::to_string(needed / 1024), std::to_string(availableKb)});
    }
}

std::string installFileCommand(const std::string& from, const std::string& temp, const std::string& to,
                               const std::string& sha256Hex)
{
    return "cp " + from + " " + temp + " && sync && " + digestTest(temp, sha256Hex) + " && mv -f " + temp +
           " " + to + " && sync || { rm -f " + temp + "; exit 1; }";
}

std::string stageFileCommand(const std::string& from, const std::string& temp, const std::string& sha256Hex)
{
    return "cp " + from + " " + temp + " && sync && " + digestTest(temp, sha256Hex) + " || { rm -f " + temp +
           "; exit 1; }";
}

std::string renameFileCommand(const std::string& temp, const std::string& to)
{
    return "mv -f " + temp + " " + to + " && sync || { rm -f " + temp + "; exit 1; }";
}

std::string commitFileCommand(const std::string& temp, const std::string& to, const std::string& sha256Hex)
{
    return "sync && " + digestTest(temp, sha256Hex) + " && mv -f " + temp + " " + to +
           " && sync || { rm -f " + temp + "; exit 1; }";
}

void writeFileWhole(Transport& ssh, const std::string& path, const std::string& temp, const std::string& data,
                    FailureCode what)
{
    ssh.uploadBytes(data, temp);
    execChecked(ssh, commitFileCommand(temp, path, sha256Hex(data)), 30, what);
}

} // namespace keyferry
