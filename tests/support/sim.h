#pragma once

// Access to the simulated Move that CTest started for this run. Tests run
// inside its network namespace (see tests/CMakeLists.txt), so the tablet is
// at 127.0.0.1:22, as a real one would be at its address.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace keyferry::test::sim {

bool available();
std::string host();
std::string password();
// "ssh-ed25519 AAAA..." of the simulated tablet.
std::string host_key();
// A path of the fake tablet's file system, as seen from this machine.
std::filesystem::path path(const std::string& tablet_path);

// The command lines the tablet received, oldest first.
std::vector<std::string> commands();
void clear_commands();

// Allows key login with the public key file.
void authorize_key(const std::filesystem::path& public_key);

// Ends every open SSH session at once, as an unplugged cable would.
void cut_sessions();
// The server processes of the open sessions, for a test that must cut at an exact moment.
std::vector<int> session_pids();
void kill_processes(const std::vector<int>& pids);
// Takes the network down so packets vanish without an error, and back up.
void link_down();
void link_up();

// The companion app's outside tools as a previous install leaves them
// (Entware's opkg and python3, Vellum, XOVI and AppLoad); the tablet's waits
// made 100 times shorter, the scripts keeping their own.
void make_app_prerequisites_ready();
// The tablet's waits at their real length again.
void restore_real_waits();

// The tablet's system bus stops answering, as a hung dbus-daemon would; false
// lets it answer again.
void freeze_bus(bool frozen);
// What the simulated bluetoothd was asked, oldest first ("Pair AA:BB:..."),
// and a wait for a call that starts with the given text.
std::vector<std::string> bluetoothd_calls();
bool bluetoothd_was_asked(const std::string& call, double seconds);
// bluetoothd forgets every device and setting: no devices known, adapter on.
void reset_bluetooth();

// Does to the tablet what a firmware update does: a new IMG_VERSION in
// /etc/os-release, the reconnect service stopped and its unit files gone, and
// the display library replaced by stock_library. The home folder (keyboard
// file, layout file, KeyFerry's folder with the library's backup) is kept.
void simulate_firmware_update(const std::string& new_version, const std::string& stock_library);
// State files that drive the fake tools: /sim/state/<tool>/<name>.
void set_state(const std::string& tool, const std::string& name, const std::string& content);
void clear_state(const std::string& tool, const std::string& name);

// Drops the link when the k-th remote command from now arrives, before it
// runs (1 = the next one); 0 turns it off.
void cut_at_command(int k);

// Guards the operations start on the tablet wait this many times their real
// delay (1 = as on the tablet).
void set_time_scale(double factor);

// Polls the condition until it holds or the seconds have passed.
bool eventually(const std::function<bool()>& condition, double seconds);

// Runs a shell command on this machine; throws when it fails.
void run(const std::string& command);

} // namespace keyferry::test::sim

// Skips the test when no simulated Move is running.
#define REQUIRE_SIM()                                                                                        \
    do {                                                                                                     \
        if (!::keyferry::test::sim::available())                                                             \
            GTEST_SKIP() << "no simulated Move (run through ctest)";                                         \
    } while (0)
