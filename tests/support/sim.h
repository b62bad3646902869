#pragma once

// Access to the simulated Move that CTest started for this run. Tests run
// inside its network namespace (see tests/CMakeLists.txt), so the tablet is
// at 127.0.0.1:22, as a real one would be at its address.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace keyferry::test::sim {

bool available();
std::string host();
std::string password();
// "ssh-ed25519 AAAA..." of the simulated tablet.
std::string hostKey();
// A path of the fake tablet's file system, as seen from this machine.
std::filesystem::path path(const std::string& tabletPath);

// The tablet's root file system is read-only but for its own remounts, from
// this machine too. While one of these lives, this machine may change the
// tablet's system files (as a firmware, or an earlier run, would have left
// them); the tablet itself sees its root as its remounts left it. When it
// ends, the root is as it was: should the interface still map a library the
// test replaced, the interface restarts on the new one, as at a boot.
class WritableSystem {
public:
    WritableSystem();
    ~WritableSystem();
    WritableSystem(const WritableSystem&) = delete;
    WritableSystem& operator=(const WritableSystem&) = delete;

private:
    std::string m_was;
};
// Puts a file among the tablet's system files, whole, replacing what is there;
// or removes one.
void putSystemFile(const std::string& tabletPath, const std::string& content);
void removeSystemFile(const std::string& tabletPath);

// Whether a file of the fake tablet is executable by its owner.
bool isExecutable(const std::string& tabletPath);
// A named pipe at a path of the fake tablet: reading it blocks until someone writes.
void makeFifo(const std::string& tabletPath);
// What a symbolic link of the fake tablet points to; empty when the path is no link.
std::string symlinkTarget(const std::string& tabletPath);
void makeSymlink(const std::string& target, const std::string& tabletPath);
// Removes a file or folder of the fake tablet, or a link itself (never what it points to).
void removeAll(const std::string& tabletPath);

// A file of this machine as its Unix tools name it (under Wine, the Unix
// file behind a Windows path).
std::string unixPath(const std::filesystem::path& path);

// The command lines the tablet received, oldest first.
std::vector<std::string> commands();
// The same, each guarded step without the guard's arming before it.
std::vector<std::string> steps();
// A command line without the tablet guard's arming, when it has one.
std::string stepOf(const std::string& command);
void clearCommands();

// Allows key login with the public key file.
void authorizeKey(const std::filesystem::path& publicKey);

// Ends every open SSH session at once, as an unplugged cable would.
void cutSessions();
// The server processes of the open sessions, for a test that must cut at an exact moment.
std::vector<int> sessionPids();
void killProcesses(const std::vector<int>& pids);
// Puts the tablet's SFTP server in place, or takes it away: the SSH server
// then finds none to run (a dropbear Move only).
void setSftpServer(bool present);
// "dropbear" (as on the tablet) or "openssh".
std::string server();
// Takes the network down so packets vanish without an error, and back up.
void linkDown();
void linkUp();

// The companion app's outside tools as a previous install leaves them
// (Entware's opkg and python3, Vellum, XOVI and AppLoad); the tablet's waits
// made 100 times shorter, the scripts keeping their own.
void makeAppPrerequisitesReady();
// The tablet's waits at their real length again.
void restoreRealWaits();
// The companion app as a finished install leaves its folder: a stand-in for
// its files, with the install's mark over their digests.
void placeInstalledApp();

// The tablet's system bus stops answering, as a hung dbus-daemon would; false
// lets it answer again.
void freezeBus(bool frozen);
// What the simulated bluetoothd was asked, oldest first ("Pair AA:BB:..."),
// and a wait for a call that starts with the given text.
std::vector<std::string> bluetoothdCalls();
bool bluetoothdWasAsked(const std::string& call, double seconds);
// bluetoothd forgets every device and setting: no devices known, adapter on.
void resetBluetooth();

// What one root partition of the tablet holds of KeyFerry's concern: the
// firmware's os-release, the display library, and the reconnect service's
// unit files and boot link.
struct RootPartition {
    std::string osRelease;
    std::string library;
    std::vector<std::pair<std::string, std::string>> files; // tablet path, content
    std::vector<std::string> links;                         // tablet paths of boot links to the unit
};

// Does to the tablet what a firmware update does. The update goes to the
// other root partition, which the tablet then boots: a new IMG_VERSION in
// /etc/os-release, the reconnect service stopped and its unit files gone,
// XOVI's volatile preload gone with the reboot, and the display library of a
// new build: the firmware's stock table in its place, every other byte that
// of `build` (fake_libepaper.h). A build equal to the installed one is
// refused: an update never brings the same library. The home folder
// (keyboard file, layout file, KeyFerry's folder with the saved library and
// its record) is kept. Returns the partition the tablet ran until now.
RootPartition simulateFirmwareUpdate(const std::string& newVersion, unsigned build);
// The tablet boots the other partition again (as after an update that fails
// to start): its root as it was, the home folder as it is now.
void bootPartition(const RootPartition& partition);
// Runs the on-device app's backend on the simulated Move itself, as its
// transient unit does: "python3 -B -m backend.main --task ARGS" in a copy of
// the app's sources, with this machine's Python (sim/install-python). The
// task's output goes to this test's. Returns its exit code.
int runAppTask(const std::vector<std::string>& args);

// State files that drive the fake tools: /sim/state/<tool>/<name>.
void setState(const std::string& tool, const std::string& name, const std::string& content);
void clearState(const std::string& tool, const std::string& name);

// Drops the link when the k-th remote command from now arrives, before it
// runs (1 = the next one); 0 turns it off.
void cutAtCommand(int k);

// The tablet shuts down, as systemd does, and boots again: what is volatile
// (/run, /tmp, /etc/systemd/system) starts over; the link drops.
void reboot();
// The tablet's systemd, its first process, as this machine numbers it.
int initPid();

// Polls the condition until it holds or the seconds have passed.
bool eventually(const std::function<bool()>& condition, double seconds,
                std::chrono::milliseconds interval = std::chrono::milliseconds(50));
// How often to poll a condition that asks the tablet over SSH: every question
// costs a session's worth of processes there, which many tests side by side
// feel.
inline constexpr std::chrono::milliseconds TABLET_POLL{250};

// Runs a shell command on this machine; throws when it fails.
void run(const std::string& command);
// The same, returning what the command wrote to its standard output.
std::string capture(const std::string& command);

} // namespace keyferry::test::sim

// Skips the test when no simulated Move is running.
#define REQUIRE_SIM()                                                                                        \
    do {                                                                                                     \
        if (!::keyferry::test::sim::available())                                                             \
            GTEST_SKIP() << "no simulated Move (run through ctest)";                                         \
    } while (0)
