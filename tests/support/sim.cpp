/*
 * Drives the simulated Move from the test process in two ways: by shell commands, mostly to the
 * tool named in SIMMOVE_TOOL, and by touching the tablet's files directly below SIMMOVE_ROOT.
 * path() turns a tablet path into one on this machine, while run() and capture() start the
 * commands and throw when one fails. Changes to the tablet's system files happen while a
 * WritableSystem is alive, which unlocks the root and later hands the former state back. A
 * firmware update and a return to an earlier partition both go through bootRoot(), fed by a
 * RootPartition that currentPartition() took or that was made for the update. Windows builds send
 * their shell commands through runInUnixShell() instead.
 */
#include "sim.h"

#include "fake_libepaper.h"
#include "temp_home.h"

#include "companion/native_app_installer.h"
#include "host/resource_dir.h"
#include "language/layout_patcher.h"
#include "safety/tablet_guard.h"
#include "service/service_installer.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>

#include <csignal>

#include <sys/wait.h>
#endif

namespace keyferry::test::sim {

namespace {

std::string env(const char* name)
{
    const char* value = std::getenv(name);
    // Throws with the variable's name, because building a std::string from a null pointer is
    // undefined. A variable that is set but empty passes.
    if (!value)
        throw std::runtime_error(std::string("not set: ") + name);
    return value;
}

std::string tool()
{
    // The trailing space lets callers append a subcommand directly. The path enters the shell line
    // unquoted, so it must hold no spaces; the same goes for SIMMOVE_DIR.
    return env("SIMMOVE_TOOL") + " ";
}

std::filesystem::path commandsLog()
{
    return path("/sim/log/commands.log");
}

#ifdef _WIN32
// A Windows build meets the simulated Move only under Wine, which starts Unix
// programs but can neither wait for them nor learn their exit status. So the
// command runs from a script whose last act is to write its status into a
// file, and this waits for that file.
int runInUnixShell(const std::string& command, std::string* output)
{
    // Together with the process id this gives every run its own file names, also when several
    // threads or test processes share the folder.
    static std::atomic<int> runs{0};
    const std::string base = env("SIMMOVE_DIR") + "/windows-run-" + std::to_string(::GetCurrentProcessId()) +
                             "-" + std::to_string(runs++);
    const std::string status = base + ".status";
    writeFile(base + ".sh", "PATH=/usr/sbin:/usr/bin:/sbin:/bin\n" + command + "\n");
    // The status is written under another name and then renamed, so the awaited file appears only
    // once it is complete. Waiting for the redirected file itself could find it still empty, and
    // std::stoi would throw.
    writeFile(base + ".run", "sh '" + base + ".sh' >'" + base + ".out'\necho $? >'" + status + ".new'\nmv '" +
                                 status + ".new' '" + status + "'\n");
    std::wstring commandLine = L"Z:\\bin\\sh " + std::filesystem::path(base + ".run").wstring();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line it is given, hence the mutable buffer.
    // Closing the two handles below does not end the process.
    if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process))
        throw std::runtime_error("cannot start a Unix shell for: " + command);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    // Gives the command five minutes. On a timeout the script and its output stay in the folder,
    // since they are removed only after the status was read.
    if (!eventually([&] { return std::filesystem::exists(status); }, 300))
        throw std::runtime_error("no end in sight: " + command);
    const int exitStatus = std::stoi(readFile(status));
    if (output)
        *output = readFile(base + ".out");
    for (const char* suffix : {".sh", ".run", ".out", ".status"})
        std::filesystem::remove(base + suffix);
    return exitStatus;
}
#endif

// Runs the tablet's own systemctl (the real one) on the simulated Move,
// without an SSH session that the command log would record.
void tabletSystemctl(const std::string& arguments)
{
    // The arguments join the shell line as they are, so a caller can add a redirection or "||
    // true". Without the latter, a failing systemctl makes run() throw.
    run(tool() + "exec " + env("SIMMOVE_DIR") + " -- /usr/libexec/sim/systemctl " + arguments +
        " >/dev/null");
}

// Runs a shell command on the simulated Move as an SSH session would (its
// namespaces and root, root's search path), without the command log.
int onTablet(const std::string& command)
{
    // The command is wrapped in single quotes below, and one inside it would end the quoting
    // early.
    if (command.find('\'') != std::string::npos)
        throw std::invalid_argument("no quotes in a tablet command: " + command);
    const std::string line = tool() + "exec " + env("SIMMOVE_DIR") + " -- /bin/bash -c '" + command + "'";
#ifdef _WIN32
    return runInUnixShell(line, nullptr);
#else
    const int status = std::system(line.c_str());
    // std::system returns a wait status, not the exit code: on Linux an exit with 3 arrives as 768
    // and is unpacked to 3 here. A shell ended by a signal gives -1. Unlike run(), this leaves
    // judging the status to the caller.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

void setImgVersion(const std::string& version)
{
    // The value goes between double quotes in a file with shell-like syntax, where these
    // characters would end it, be expanded or split the line.
    if (version.find_first_of("\"$`\\\n") != std::string::npos)
        throw std::invalid_argument("not a plain version: " + version);
    std::istringstream in(readFile(path("/etc/os-release")));
    std::string release;
    bool replaced = false;
    for (std::string line; std::getline(in, line);) {
        // Matches only at the start of the line. With version 3.9, IMG_VERSION="3.8" becomes
        // IMG_VERSION="3.9" and other lines are kept; if none matches, the setting is appended
        // after the loop.
        if (line.rfind("IMG_VERSION=", 0) == 0) {
            line = "IMG_VERSION=\"" + version + "\"";
            replaced = true;
        }
        release += line + "\n";
    }
    if (!replaced)
        release += "IMG_VERSION=\"" + version + "\"\n";
    putSystemFile("/etc/os-release", release);
}

} // namespace

void removeAll(const std::string& tabletPath)
{
#ifdef _WIN32
    // Wine shows a link as what it points to, which lies in the tablet's own
    // root, elsewhere on this machine: it would find nothing there to remove.
    run("rm -rf '" + path(tabletPath).generic_string() + "'");
#else
    // Removes a link itself, never what it points to, and accepts a path that does not exist. It
    // does not unlock the root, so for a system file the caller must hold a WritableSystem.
    std::filesystem::remove_all(path(tabletPath));
#endif
}

// Whatever the unlock command prints is kept, without its line feeds, as the argument that the
// destructor passes to lock.
WritableSystem::WritableSystem()
    : m_was(capture(tool() + "unlock " + env("SIMMOVE_DIR")))
{
    while (!m_was.empty() && m_was.back() == '\n')
        m_was.pop_back();
}

WritableSystem::~WritableSystem()
{
    // run() throws on failure, and an exception leaving a destructor would end the whole test
    // program, so the failure is only reported.
    try {
        run(tool() + "lock " + env("SIMMOVE_DIR") + " " + m_was);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "The simulated Move's root stays writable: %s\n", e.what());
    }
}

void putSystemFile(const std::string& tabletPath, const std::string& content)
{
    // Must come before the folder is created and the file written; the root is locked again when
    // the function returns or throws.
    WritableSystem writable;
    std::filesystem::create_directories(path(tabletPath).parent_path());
    writeFile(path(tabletPath), content);
}

void removeSystemFile(const std::string& tabletPath)
{
    WritableSystem writable;
    std::filesystem::remove(path(tabletPath));
}

bool available()
{
    // Looks at this one variable only. The others are demanded by env() when they are first
    // needed, and throw then.
    return std::getenv("SIMMOVE_DIR") != nullptr;
}

std::string host()
{
    return env("SIMMOVE_HOST");
}

std::string password()
{
    return env("SIMMOVE_PASSWORD");
}

std::string hostKey()
{
    return env("SIMMOVE_HOSTKEY");
}

std::filesystem::path path(const std::string& tabletPath)
{
    // The leading slashes must go: joining an absolute path with operator/ would discard the root
    // and reach this machine's own files. "/etc/os-release" becomes "etc/os-release" below
    // SIMMOVE_ROOT. A path that is empty or all slashes throws std::out_of_range.
    return std::filesystem::path(env("SIMMOVE_ROOT")) / tabletPath.substr(tabletPath.find_first_not_of('/'));
}

bool isExecutable(const std::string& tabletPath)
{
#ifdef _WIN32
    // Windows knows nothing of Unix modes; the shell does.
    return runInUnixShell("test -x '" + path(tabletPath).generic_string() + "'", nullptr) == 0;
#else
    struct stat st {};
    // Tests the owner's execute bit alone; a missing file counts as not executable.
    return ::stat(path(tabletPath).c_str(), &st) == 0 && (st.st_mode & S_IXUSR);
#endif
}

void makeFifo(const std::string& tabletPath)
{
#ifdef _WIN32
    run("mkfifo -m 600 '" + path(tabletPath).generic_string() + "'");
#else
    if (::mkfifo(path(tabletPath).c_str(), 0600) != 0)
        throw std::runtime_error("cannot make a named pipe at " + tabletPath);
#endif
}

// Gives an empty string when the path is missing or is no link, rather than throwing.
std::string symlinkTarget(const std::string& tabletPath)
{
#ifdef _WIN32
    // Wine shows a Unix link as the file it points to.
    std::string target = capture("readlink '" + path(tabletPath).generic_string() + "' || true");
    while (!target.empty() && target.back() == '\n')
        target.pop_back();
    return target;
#else
    std::error_code ec;
    return std::filesystem::read_symlink(path(tabletPath), ec).string();
#endif
}

void makeSymlink(const std::string& target, const std::string& tabletPath)
{
#ifdef _WIN32
    run("ln -s '" + target + "' '" + path(tabletPath).generic_string() + "'");
#else
    // The target is stored as given, without path(), because the tablet resolves it within its own
    // root.
    std::filesystem::create_symlink(target, path(tabletPath));
#endif
}

std::string unixPath(const std::filesystem::path& file)
{
#ifdef _WIN32
    using ToUnix = char*(__cdecl*)(const wchar_t*);
    // Wine's kernel32 exports this function and Windows' own does not, so outside Wine the lookup
    // gives null and the call ends in the exception below.
    const auto toUnix = reinterpret_cast<ToUnix>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    char* name = toUnix ? toUnix(file.wstring().c_str()) : nullptr;
    if (!name)
        throw std::runtime_error("no Unix name for " + file.string());
    // Copies the name before its buffer, which Wine allocated on the process heap, is freed.
    std::string result = name;
    ::HeapFree(::GetProcessHeap(), 0, name);
    return result;
#else
    return file.string();
#endif
}

std::vector<std::string> commands()
{
    std::vector<std::string> lines;
    std::istringstream in(readFile(commandsLog()));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Strips the guard's arming from a logged command: one that ends in `>&2; ( ls )` after the marker
// gives `ls`. A command without the marker, or without the closing " )", comes back unchanged.
std::string stepOf(const std::string& command)
{
    // The arming ends by telling which unit it armed; the step follows in a subshell.
    constexpr std::string_view ARMED = "echo \"KF_GUARD=$kf_new\" >&2; ( ";
    const auto at = command.find(ARMED);
    if (at == std::string::npos || !command.ends_with(" )"))
        return command;
    const auto begin = at + ARMED.size();
    // The 2 is the length of the closing " )".
    return command.substr(begin, command.size() - begin - 2);
}

std::vector<std::string> steps()
{
    auto all = commands();
    for (auto& command : all)
        command = stepOf(command);
    return all;
}

void clearCommands()
{
    writeFile(commandsLog(), "");
}

void authorizeKey(const std::filesystem::path& publicKey)
{
    // Where the tablet's server looks: root's own .ssh folder. dropbear takes
    // it only when no one but its owner may write there.
    const auto keys = path("/home/root/.ssh/authorized_keys");
    std::filesystem::create_directories(keys.parent_path());
    std::filesystem::permissions(keys.parent_path(), std::filesystem::perms::owner_all);
    // Appends, so keys authorized earlier stay valid. The stream is a temporary that closes at the
    // end of this statement, before the mode is set.
    std::ofstream(keys, std::ios::app) << readFile(publicKey);
    std::filesystem::permissions(keys,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

void cutSessions()
{
    run(tool() + "cut " + env("SIMMOVE_DIR"));
}

std::vector<int> sessionPids()
{
    std::istringstream found(capture(tool() + "session-pids " + env("SIMMOVE_DIR")));
    std::vector<int> pids;
    // Stops at the end of the output or at the first word that is no number; no output gives an
    // empty list.
    for (int pid; found >> pid;)
        pids.push_back(pid);
    return pids;
}

void killProcesses(const std::vector<int>& pids)
{
#ifdef _WIN32
    std::string list;
    for (const int pid : pids)
        list += " " + std::to_string(pid);
    // kill without a process id is an error, which run() would turn into an exception.
    if (!list.empty())
        run("kill -KILL" + list);
#else
    // The result is ignored, so a process that has already ended does no harm. The ids must be
    // positive: 0 would signal the test's own process group.
    for (const int pid : pids)
        ::kill(pid, SIGKILL);
#endif
}

void setSftpServer(bool present)
{
    run(tool() + "sftp " + env("SIMMOVE_DIR") + (present ? " on" : " off"));
}

std::string server()
{
    return env("SIMMOVE_SERVER");
}

void linkDown()
{
    // Takes down the loopback interface of the network namespace the test itself runs in, so all
    // loopback traffic there is hit, not just the tablet's, until linkUp().
    run("ip link set lo down");
}

void linkUp()
{
    run("ip link set lo up");
}

void freezeBus(bool frozen)
{
    run(tool() + (frozen ? "bus-freeze " : "bus-thaw ") + env("SIMMOVE_DIR"));
}

std::vector<std::string> bluetoothdCalls()
{
    std::vector<std::string> calls;
    const auto log = path("/sim/log/bluetoothd.log");
    // No log yet means that nothing was asked, which is no error.
    if (!std::filesystem::exists(log))
        return calls;
    std::istringstream lines(readFile(log));
    // "12:00 Pair x" becomes "Pair x". In a line without a space, find() gives npos, and adding 1
    // wraps to 0, so the whole line is kept.
    for (std::string line; std::getline(lines, line);)
        calls.push_back(line.substr(line.find(' ') + 1)); // without the time
    return calls;
}

bool bluetoothdWasAsked(const std::string& call, double seconds)
{
    return eventually(
        [&] {
            for (const auto& line : bluetoothdCalls())
                if (line.rfind(call, 0) == 0)
                    return true;
            return false;
        },
        seconds);
}

void resetBluetooth()
{
    // bluetoothd clears its state folder itself: it may be writing there.
    run("DBUS_SYSTEM_BUS_ADDRESS=unix:path=" + env("SIMMOVE_DIR") +
        "/bus/system_bus_socket dbus-send --system --print-reply --dest=org.bluez / "
        "org.bluez.Mock.ResetState "
        ">/dev/null");
    // --print-reply makes dbus-send wait for the answer, so the log is emptied only after the
    // state was reset.
    writeFile(path("/sim/log/bluetoothd.log"), "");
}

namespace {

// currentPartition() and bootRoot() share this list and the one of links, so whatever is removed
// at a boot has also been recorded. A path added here is covered by both.
const std::vector<std::string>& serviceFiles()
{
    static const std::vector<std::string> files = {std::string(SERVICE_PERSISTENT_PATH),
                                                   std::string(SERVICE_VOLATILE_PATH)};
    return files;
}

const std::vector<std::string>& serviceLinks()
{
    static const std::vector<std::string> links = {
        std::string(ENABLE_SYMLINK_PATH),
        std::string("/etc/systemd/system/multi-user.target.wants/") + SERVICE_NAME};
    return links;
}

RootPartition currentPartition()
{
    RootPartition partition{readFile(path("/etc/os-release")), readFile(path(LIBEPAPER_PATH)), {}, {}};
    // A file that is absent is left out, so that booting this partition later leaves it absent
    // again.
    for (const auto& file : serviceFiles())
        if (std::filesystem::exists(path(file)))
            partition.files.emplace_back(file, readFile(path(file)));
    // is_symlink looks at the link itself. exists() would follow it to a path on this machine,
    // where the target need not exist. Only the link's own path is recorded; bootRoot() points
    // each one at the persistent unit.
    for (const auto& link : serviceLinks())
        if (std::filesystem::is_symlink(path(link)))
            partition.links.push_back(link);
    return partition;
}

// Installs a root partition's files and reboots into it: the service stops
// with the old root and starts again when the new one has its unit.
void bootRoot(const RootPartition& partition)
{
    // Not loaded when it was never installed: systemctl says so and fails.
    tabletSystemctl(std::string("stop ") + SERVICE_NAME + " 2>/dev/null || true");
    // Taken after the service was stopped with its old files still in place, and held to the end
    // of the function, restarts included.
    const WritableSystem writable;
    for (const char* dir : {"/usr/lib/systemd/system", "/etc/systemd/system"})
        std::filesystem::remove_all(path(std::string(dir) + "/" + SERVICE_NAME + ".d"));
    // Everything old goes before the new partition's files are written; otherwise a unit or link
    // that the new partition lacks would survive the boot.
    for (const auto& file : serviceFiles())
        std::filesystem::remove(path(file));
    for (const auto& link : serviceLinks())
        removeAll(link);
    // A reboot empties the volatile folder, and XOVI's preload with it.
    std::filesystem::remove(path("/run/systemd/system/xochitl.service.d/xovi.conf"));

    writeFile(path("/etc/os-release"), partition.osRelease);
    std::filesystem::create_directories(path(LIBEPAPER_PATH).parent_path());
    writeFile(path(LIBEPAPER_PATH), partition.library);
    for (const auto& [file, content] : partition.files)
        writeFile(path(file), content);
    for (const auto& link : partition.links) {
        std::filesystem::create_directories(path(link).parent_path());
        std::filesystem::create_symlink(SERVICE_PERSISTENT_PATH, path(link));
    }
    // The new partition's interface loads its own library.
    tabletSystemctl("reset-failed xochitl");
    tabletSystemctl("restart xochitl");
    // systemd has to read the changed unit files again before the start below, or it would go by
    // what it knew of the old root.
    tabletSystemctl("daemon-reload");
    if (!partition.files.empty())
        tabletSystemctl(std::string("start ") + SERVICE_NAME + " 2>/dev/null || true");
}

} // namespace

RootPartition simulateFirmwareUpdate(const std::string& newVersion, unsigned build)
{
    const RootPartition before = currentPartition();
    // Keeps the old os-release for now and has no unit files or links, so the service is gone
    // after the boot.
    RootPartition updated{before.osRelease, stockLibrary(build), {}, {}};
    // Compares bytes, not build numbers, and throws before anything was changed. With the
    // unpatched library of build 1 in place, asking for build 1 fails; with a patched one it
    // passes.
    if (updated.library == before.library)
        throw std::logic_error("a firmware update brings another build of the library");
    // The new root file system knows nothing of the unit; /etc starts over too.
    bootRoot(updated);
    // Must follow bootRoot(), which writes the old os-release back and would undo the new version.
    // The partition returned is what bootPartition() needs to go back.
    setImgVersion(newVersion);
    return before;
}

void bootPartition(const RootPartition& partition)
{
    bootRoot(partition);
}

int runAppTask(const std::vector<std::string>& args)
{
    {
        // In '/' separators: a Windows build runs it through a Unix shell.
        // Its libraries go among the tablet's own.
        const WritableSystem writable;
        // The installer is expected beside the tool itself. The block around it locks the root
        // again before the task runs.
        run((std::filesystem::path(env("SIMMOVE_TOOL")).parent_path() / "install-python").generic_string() +
            " " + env("SIMMOVE_ROOT"));
    }
    const auto source = resourceBaseDir();
    const auto app = path("/sim/app");
    // Starts from an empty folder, so that no module from an earlier run can still be imported.
    std::filesystem::remove_all(app);
    std::filesystem::create_directories(app / "backend");
    for (const auto& entry : std::filesystem::directory_iterator(source / "nativeapp" / "backend"))
        if (entry.path().extension() == ".py")
            std::filesystem::copy_file(entry.path(), app / "backend" / entry.path().filename());
    // The empty file makes the folder a regular Python package.
    writeFile(app / "tools" / "__init__.py", "");
    writeFile(app / "tools" / "generate_qmap.py",
              readFile(source / "nativeapp" / "tools" / "generate_qmap.py"));
    // -B keeps Python from leaving bytecode files in the app folder. The arguments are joined by
    // spaces without quoting, so one with a space arrives as two, and a single quote makes
    // onTablet() throw.
    std::string command = "cd /sim/app && /sim/python/bin/python3 -B -m backend.main --task";
    for (const auto& arg : args)
        command += " " + arg;
    return onTablet(command);
}

void placeInstalledApp()
{
    const std::string dest = companion::DEST_DIR;
    const std::string manifest = "{\"name\": \"KeyFerry\"}\n";
    writeFile(path(dest + "/manifest.json"), manifest);
    // The line has the form that sha256sum writes: digest, two spaces, file name. The digest is
    // taken from the same string that was written as the manifest, so the two agree.
    writeFile(path(dest + "/" + companion::APP_INSTALLED_MARKER), sha256Hex(manifest) + "  manifest.json\n");
}

void setState(const std::string& tool, const std::string& name, const std::string& content)
{
    // setState("cut", "at-command", "3") writes "3" to /sim/state/cut/at-command. The parameter
    // hides the function tool() in here.
    const auto file = path("/sim/state/" + tool + "/" + name);
    std::filesystem::create_directories(file.parent_path());
    writeFile(file, content);
}

void clearState(const std::string& tool, const std::string& name)
{
    std::filesystem::remove(path("/sim/state/" + tool + "/" + name));
}

void cutAtCommand(int k)
{
    // Removed in either case, before the new number is set, so that no count from an earlier
    // setting carries over. Zero or a negative k switches the cut off.
    std::filesystem::remove(path("/sim/run/cut-count"));
    if (k > 0)
        setState("cut", "at-command", std::to_string(k));
    else
        clearState("cut", "at-command");
}

void reboot()
{
    run(tool() + "reboot " + env("SIMMOVE_DIR"));
}

int initPid()
{
    // std::stoi ignores the line feed after the number, but throws when the output does not start
    // with one.
    return std::stoi(capture(tool() + "init-pid " + env("SIMMOVE_DIR")));
}

bool eventually(const std::function<bool()>& condition, double seconds, std::chrono::milliseconds interval)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tried before the clock is read, so it runs at least once even with 0
    // seconds, and once more after the last sleep. The limit does not interrupt a condition that
    // itself takes long.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(interval);
    }
    return true;
}

void run(const std::string& command)
{
#ifdef _WIN32
    const int status = runInUnixShell(command, nullptr);
#else
    const int status = std::system(command.c_str());
#endif
    // The raw status is enough here: anything but 0 means a failed command, a signal or a shell
    // that could not be started.
    if (status != 0)
        throw std::runtime_error("command failed: " + command);
}

std::string capture(const std::string& command)
{
    std::string output;
#ifdef _WIN32
    const int status = runInUnixShell(command, &output);
#else
    FILE* p = ::popen(command.c_str(), "r");
    if (!p)
        throw std::runtime_error("command failed: " + command);
    char buffer[4096];
    // Reads to the end before pclose(), since a command still writing could otherwise be stopped
    // by the closed pipe. Only standard output is collected.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;)
        output.append(buffer, n);
    const int status = ::pclose(p);
#endif
    // Output read so far is dropped when the command fails; a caller that can live with a failure
    // adds "|| true" to the command.
    if (status != 0)
        throw std::runtime_error("command failed: " + command);
    return output;
}

void makeAppPrerequisitesReady()
{
#ifdef _WIN32
    // Files made through Wine have no Unix modes: the shell copies the tools
    // with theirs.
    run("cd \"$SIMMOVE_ROOT\" && mkdir -p opt/bin home/root/.vellum/bin home/root/xovi/exthome "
        "home/root/xovi/extensions.d/appload sim/state/sleep && cp -p sim/tools/opkg sim/tools/python3 "
        "opt/bin/ && "
        "cp -p sim/tools/vellum home/root/.vellum/bin/ && cp -a sim/xovi/. home/root/xovi/ && "
        "echo 0.01 >sim/state/sleep/scale");
    return;
#endif
    // Creates missing folders and overwrites, so the whole setup can be repeated within one
    // simulated tablet.
    const auto copyTool = [](const std::string& from, const std::string& to) {
        std::filesystem::create_directories(path(to).parent_path());
        std::filesystem::copy_file(path(from), path(to), std::filesystem::copy_options::overwrite_existing);
    };
    copyTool("/sim/tools/opkg", "/opt/bin/opkg");
    copyTool("/sim/tools/python3", "/opt/bin/python3");
    copyTool("/sim/tools/vellum", "/home/root/.vellum/bin/vellum");
    // What "vellum add xovi" and "vellum add appload" leave.
    std::filesystem::create_directories(path("/home/root/xovi/exthome"));
    // Merges into the folder made above: files of the same name are replaced, others stay.
    std::filesystem::copy(path("/sim/xovi"), path("/home/root/xovi"),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    std::filesystem::create_directories(path("/home/root/xovi/extensions.d/appload"));
    std::filesystem::create_directories(path("/sim/state/sleep"));
    std::ofstream(path("/sim/state/sleep/scale")) << "0.01\n";
}

void restoreRealWaits()
{
    // Undoes only the last step of makeAppPrerequisitesReady(), leaving the tools installed. A
    // file that is already gone is no error.
    std::filesystem::remove(path("/sim/state/sleep/scale"));
}

} // namespace keyferry::test::sim
