// The device state probe against the simulated Move: what it finds for each
// shape of the tablet, what it sends, and that a lost link never escapes it.
#include "host/config.h"
#include "keyboard/bluetooth.h"
#include "language/layout_patcher.h"
#include "probe/device_probe.h"
#include "service/service_installer.h"
#include "transport/ssh_client.h"

#include "support/fake_libepaper.h"
#include "support/sim.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <optional>
#include <thread>

namespace keyferry {
namespace {

namespace sim = test::sim;
using test::read_file;
using test::write_file;

const std::string KEYS = "AA:BB:CC:11:22:33";
const std::string OTHER = "AA:BB:CC:44:55:66";
const std::string WANTS_LINK = std::string("/etc/systemd/system/multi-user.target.wants/") + SERVICE_NAME;

const std::string IS_ACTIVE = "systemctl is-active remarkable-bt-keyboard.service";
const std::string UNIT_FILE_TEST = "test -f /usr/lib/systemd/system/remarkable-bt-keyboard.service";
const std::string READ_KEYBOARD = "cat /home/root/.keyferry-keyboard 2>/dev/null";
const std::string PAIRED = "bluetoothctl devices Paired";
const std::string READ_VERSION = ". /etc/os-release && echo \"$IMG_VERSION\"";
const std::string READ_LAYOUT = "cat /home/root/.keyferry-layout 2>/dev/null";
const std::string COMPARE_LIBRARY =
    "cmp -s /usr/lib/plugins/platforms/libepaper.so /home/root/.keyferry/libepaper.so.orig";

std::string info_of(const std::string& mac)
{
    return "bluetoothctl info " + mac;
}

std::filesystem::path host(const std::string& tablet_path)
{
    return sim::path(tablet_path);
}

std::optional<std::string> read_if_present(const std::filesystem::path& p)
{
    return std::filesystem::exists(p) ? std::optional(read_file(p)) : std::nullopt;
}

class DeviceProbe : public testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_SIM();
        os_release = read_file(host("/etc/os-release"));
        library = read_if_present(host(LIBEPAPER_PATH));
        ssh.connect(sim::host(), sim::password());
        make_bare();
    }

    void TearDown() override
    {
        if (!sim::available())
            return;
        ssh.connect(sim::host(), sim::password()); // a test may have cut the link
        make_bare();
        write_file(host("/etc/os-release"), os_release);
        if (library)
            write_file(host(LIBEPAPER_PATH), *library);
        else
            std::filesystem::remove(host(LIBEPAPER_PATH));
    }

    // No service, no keyboard file, no layout, nothing paired.
    void make_bare()
    {
        ssh.exec("systemctl stop remarkable-bt-keyboard.service");
        for (const std::string p : {SERVICE_PERSISTENT_PATH, SERVICE_VOLATILE_PATH, ENABLE_SYMLINK_PATH,
                                    WANTS_LINK.c_str(), KEYBOARD_MAC_PATH, LAYOUT_FILE})
            std::filesystem::remove(host(p));
        std::filesystem::remove_all(host(SCRIPT_DIR));
        sim::reset_bluetooth();
        sim::clear_commands();
    }

    // A unit that only systemd's runtime folder knows: only is-active can tell it is there.
    void start_volatile_service()
    {
        write_file(host(SERVICE_VOLATILE_PATH), "[Service]\nExecStart=/bin/sleep 1000\n");
        ASSERT_EQ(ssh.exec("systemctl start remarkable-bt-keyboard.service").exit_code, 0);
    }

    static void set_paired(const std::string& lines)
    {
        write_file(host("/sim/state/bluetoothctl/paired"), lines);
        write_file(host("/sim/state/bluetoothctl/known"), lines);
    }

    std::string os_release;
    std::optional<std::string> library;
    test::TempHome home;
    SSHClient ssh{config::KNOWN_HOSTS_FILE()};
};

// --- Service and keyboard ----------------------------------------------------------

enum class Service { None, Running, UnitFileOnly };

struct KeyboardCase {
    const char* label;
    Service service = Service::None;
    std::optional<std::string> keyboard_file = std::nullopt; // none: no file on the tablet
    std::string paired = "";                                 // "MAC Name" lines
    std::string connected = "";                              // MAC lines
    std::string settings_mac = "";
    std::string settings_name = "";
    // What the probe finds:
    bool installed = false;
    std::string mac = "";
    std::string found_name = "";
    bool is_paired = false;
    bool is_connected = false;
    std::vector<std::string> bluetooth_commands = {};
};

void PrintTo(const KeyboardCase& c, std::ostream* os)
{
    *os << c.label;
}

class ProbeKeyboard : public DeviceProbe, public testing::WithParamInterface<KeyboardCase> {};

TEST_P(ProbeKeyboard, FindsWhatTheTabletHasAndSendsOnlyTheProbesCommands)
{
    const auto& c = GetParam();
    if (c.service == Service::Running)
        start_volatile_service();
    if (c.service == Service::UnitFileOnly)
        write_file(host(SERVICE_PERSISTENT_PATH), "[Service]\nExecStart=/bin/sleep 1000\n");
    if (c.keyboard_file)
        write_file(host(KEYBOARD_MAC_PATH), *c.keyboard_file);
    set_paired(c.paired);
    write_file(host("/sim/state/bluetoothctl/connected"), c.connected);
    sim::clear_commands();

    const DeviceState state = verify_device_state(ssh, c.settings_mac, c.settings_name);

    EXPECT_EQ(state.service_installed, c.installed);
    EXPECT_EQ(state.keyboard_mac, c.mac);
    EXPECT_EQ(state.keyboard_name, c.found_name);
    EXPECT_EQ(state.keyboard_paired, c.is_paired);
    EXPECT_EQ(state.keyboard_connected, c.is_connected);
    EXPECT_FALSE(state.native_app_installed);
    EXPECT_TRUE(state.reached);

    std::vector<std::string> expected{IS_ACTIVE};
    if (c.service != Service::Running)
        expected.push_back(UNIT_FILE_TEST);
    expected.push_back(READ_KEYBOARD);
    expected.insert(expected.end(), c.bluetooth_commands.begin(), c.bluetooth_commands.end());
    expected.insert(expected.end(), {READ_VERSION, READ_LAYOUT});
    EXPECT_EQ(sim::commands(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProbeKeyboard,
    testing::Values(
        KeyboardCase{.label = "ServiceRunning", .service = Service::Running, .installed = true},
        KeyboardCase{.label = "InactiveUnitWithItsFile", .service = Service::UnitFileOnly, .installed = true},
        KeyboardCase{.label = "NeitherRunningNorUnitFile"},
        KeyboardCase{.label = "TabletKeyboardPairedOverSettings",
                     .keyboard_file = OTHER + "\n",
                     .paired = KEYS + " Keys-To-Go\n" + OTHER + "   MX Keys  \n",
                     .settings_mac = KEYS,
                     .settings_name = "Keys-To-Go",
                     .mac = OTHER,
                     .found_name = "MX Keys",
                     .is_paired = true,
                     .bluetooth_commands = {PAIRED, info_of(OTHER)}},
        KeyboardCase{.label = "TabletKeyboardNotPairedTakesTheSettingsName",
                     .keyboard_file = OTHER,
                     .paired = KEYS + " Keys-To-Go\n",
                     .settings_mac = KEYS,
                     .settings_name = "Keys-To-Go",
                     .mac = OTHER,
                     .found_name = "Keys-To-Go",
                     .bluetooth_commands = {PAIRED}},
        KeyboardCase{.label = "TabletKeyboardNotPairedWithoutANameIsCalledByItsMac",
                     .keyboard_file = OTHER,
                     .mac = OTHER,
                     .found_name = OTHER,
                     .bluetooth_commands = {PAIRED}},
        KeyboardCase{.label = "NoKeyboardFileSettingsKeyboardPairedAndConnected",
                     .paired = KEYS + " Keys-To-Go\n",
                     .connected = KEYS + "\n",
                     .settings_mac = KEYS,
                     .settings_name = "Old name",
                     .mac = KEYS,
                     .found_name = "Keys-To-Go",
                     .is_paired = true,
                     .is_connected = true,
                     .bluetooth_commands = {PAIRED, info_of(KEYS)}},
        KeyboardCase{.label = "UpperCaseListingLowerCaseSettings",
                     .paired = KEYS + " Keys-To-Go\n",
                     .connected = KEYS + "\n",
                     .settings_mac = "aa:bb:cc:11:22:33",
                     .mac = "aa:bb:cc:11:22:33",
                     .found_name = "Keys-To-Go",
                     .is_paired = true,
                     .is_connected = true,
                     .bluetooth_commands = {PAIRED, info_of("aa:bb:cc:11:22:33")}},
        KeyboardCase{.label = "LowerCaseKeyboardFileUpperCaseListing",
                     .keyboard_file = "aa:bb:cc:44:55:66\n",
                     .paired = OTHER + " MX Keys\n",
                     .mac = "aa:bb:cc:44:55:66",
                     .found_name = "MX Keys",
                     .is_paired = true,
                     .bluetooth_commands = {PAIRED, info_of("aa:bb:cc:44:55:66")}},
        KeyboardCase{.label = "NothingAnywhere", .paired = KEYS + " Keys-To-Go\n"},
        KeyboardCase{.label = "EmptyKeyboardFileFallsBackToSettings",
                     .keyboard_file = "\n",
                     .settings_mac = KEYS,
                     .settings_name = "Keys-To-Go",
                     .mac = KEYS,
                     .found_name = "Keys-To-Go",
                     .bluetooth_commands = {PAIRED}},
        // What is not an address in the keyboard file never reaches a command line.
        KeyboardCase{.label = "HostileKeyboardFileAlone",
                     .keyboard_file = "AA:BB:CC:DD:EE:FF; reboot\n",
                     .paired = "AA:BB:CC:DD:EE:FF Keys\n"},
        KeyboardCase{.label = "HostileKeyboardFileYieldsToSettings",
                     .keyboard_file = "AA:BB:CC:DD:EE:FF; reboot",
                     .paired = "AA:BB:CC:DD:EE:FF Keys\n" + KEYS + " Keys-To-Go\n",
                     .settings_mac = KEYS,
                     .mac = KEYS,
                     .found_name = "Keys-To-Go",
                     .is_paired = true,
                     .bluetooth_commands = {PAIRED, info_of(KEYS)}}),
    [](const auto& test_case) { return std::string(test_case.param.label); });

// --- Firmware and layout -----------------------------------------------------------

TEST_F(DeviceProbe, ReadsTheFirmwareVersionAndLeavesItEmptyWhenTheTabletHasNone)
{
    EXPECT_EQ(verify_device_state(ssh, "", "").firmware_version, "3.22.4.2");

    write_file(host("/etc/os-release"), "ID=codex\nVERSION_ID=4.0.1055\n");
    DeviceState state = verify_device_state(ssh, "", "");
    EXPECT_EQ(state.firmware_version, "");
    EXPECT_TRUE(state.reached);

    std::filesystem::remove(host("/etc/os-release"));
    state = verify_device_state(ssh, "", "");
    EXPECT_EQ(state.firmware_version, "");
    EXPECT_TRUE(state.reached);
}

enum class Library { Patched, Stock };

struct LayoutCase {
    const char* label;
    std::optional<std::string> layout_file = std::nullopt; // none: no file on the tablet
    Library library = Library::Stock;
    bool backup = true; // the stock library's backup in KeyFerry's folder
    // What the probe finds:
    std::string key = "";
    bool active = true;
    bool compared = false;
};

void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.label;
}

class ProbeLayout : public DeviceProbe, public testing::WithParamInterface<LayoutCase> {};

TEST_P(ProbeLayout, TellsWhetherTheLayoutFileStillMatchesTheLibrary)
{
    const auto& c = GetParam();
    const std::string stock = test::fake_libepaper();
    write_file(host(LIBEPAPER_PATH), c.library == Library::Stock ? stock : _patch_binary(stock, "de"));
    if (c.backup)
        write_file(host(BACKUP_PATH), stock);
    if (c.layout_file)
        write_file(host(LAYOUT_FILE), *c.layout_file);
    sim::clear_commands();

    const DeviceState state = verify_device_state(ssh, "", "");

    EXPECT_TRUE(state.layout_read);
    EXPECT_EQ(state.layout_key, c.key);
    EXPECT_EQ(state.layout_active, c.active);
    EXPECT_TRUE(state.reached);
    EXPECT_EQ(sim::commands().back(), c.compared ? COMPARE_LIBRARY : READ_LAYOUT);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProbeLayout,
    testing::Values(LayoutCase{.label = "GermanOnThePatchedLibrary",
                               .layout_file = "de\n",
                               .library = Library::Patched,
                               .key = "de",
                               .compared = true},
                    LayoutCase{.label = "GermanOnTheStockLibrary",
                               .layout_file = "de",
                               .key = "de",
                               .active = false,
                               .compared = true},
                    LayoutCase{.label = "GermanWithoutABackupToCompare",
                               .layout_file = "de",
                               .backup = false,
                               .key = "de",
                               .compared = true},
                    LayoutCase{.label = "NoLayoutFileIsUs", .key = "us"},
                    LayoutCase{.label = "UsFile", .layout_file = " us\n", .key = "us"},
                    LayoutCase{.label = "UnknownKeyKeptAsRead",
                               .layout_file = "xx-unknown\n",
                               .library = Library::Patched,
                               .key = "xx-unknown",
                               .compared = true},
                    LayoutCase{.label = "EmptyFileNamesNoLayout", .layout_file = "\n", .key = ""}),
    [](const auto& test_case) { return std::string(test_case.param.label); });

// --- A lost link ----------------------------------------------------------------------

TEST_F(DeviceProbe, ALinkCutBeforeTheProbeLeavesEveryFieldAtItsDefault)
{
    start_volatile_service();
    write_file(host(KEYBOARD_MAC_PATH), KEYS);
    set_paired(KEYS + " Keys-To-Go\n");
    sim::cut_sessions();

    DeviceState state;
    ASSERT_NO_THROW(state = verify_device_state(ssh, "", ""));
    EXPECT_FALSE(state.reached);
    EXPECT_FALSE(state.service_installed);
    EXPECT_EQ(state.keyboard_mac, "");
    EXPECT_FALSE(state.keyboard_paired);
    EXPECT_EQ(state.firmware_version, "");
    EXPECT_FALSE(state.layout_read);
    EXPECT_EQ(state.layout_key, "");
    EXPECT_TRUE(state.layout_active);
}

TEST_F(DeviceProbe, ALinkCutDuringTheProbeKeepsWhatWasFoundBeforeIt)
{
    start_volatile_service();
    set_paired(KEYS + " Keys-To-Go\n");
    // Reading the keyboard file blocks until the test cuts the link.
    const auto fifo = host(KEYBOARD_MAC_PATH);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    sim::clear_commands();
    auto cut = std::async(std::launch::async, [] {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < until) {
            const auto sent = sim::commands();
            if (!sent.empty() && sent.back() == READ_KEYBOARD)
                return sim::cut_sessions();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });

    DeviceState state;
    ASSERT_NO_THROW(state = verify_device_state(ssh, KEYS, "Keys-To-Go"));
    cut.get();
    // Let the tablet's blocked reader finish.
    if (const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0)
        ::close(writer);

    EXPECT_FALSE(state.reached);
    EXPECT_TRUE(state.service_installed);
    // No MAC from the tablet: the settings' one, never confirmed as paired.
    EXPECT_EQ(state.keyboard_mac, KEYS);
    EXPECT_EQ(state.keyboard_name, "Keys-To-Go");
    EXPECT_FALSE(state.keyboard_paired);
    EXPECT_FALSE(state.layout_read);
    EXPECT_TRUE(state.layout_active);
}

// --- A firmware update on the simulated Move -----------------------------------------

TEST_F(DeviceProbe, AFirmwareUpdateTakesServiceAndLayoutButKeepsTheHomeFolder)
{
    const std::string stock = test::fake_libepaper();
    write_file(host(LIBEPAPER_PATH), stock);
    install(ssh);
    save_keyboard_mac(ssh, KEYS);
    apply_layout(ssh, "de");
    // What an earlier "systemctl enable" and a runtime copy of the unit leave in /etc.
    write_file(host(SERVICE_VOLATILE_PATH), read_file(host(SERVICE_PERSISTENT_PATH)));
    std::filesystem::create_directories(host(WANTS_LINK).parent_path());
    std::filesystem::create_symlink(SERVICE_PERSISTENT_PATH, host(WANTS_LINK));
    const DeviceState before = verify_device_state(ssh, "", "");
    ASSERT_TRUE(before.service_installed);
    ASSERT_TRUE(before.layout_active);
    const auto keyboard_file = read_file(host(KEYBOARD_MAC_PATH));
    const auto layout_file = read_file(host(LAYOUT_FILE));
    const auto backup = read_file(host(BACKUP_PATH));
    const auto script = read_file(host(SCRIPT_REMOTE_PATH));

    sim::simulate_firmware_update("3.28.0.1", stock);

    EXPECT_EQ(read_file(host(KEYBOARD_MAC_PATH)), keyboard_file);
    EXPECT_EQ(read_file(host(LAYOUT_FILE)), layout_file);
    EXPECT_TRUE(read_file(host(BACKUP_PATH)) == backup);
    EXPECT_EQ(read_file(host(SCRIPT_REMOTE_PATH)), script);
    for (const std::string p : {SERVICE_PERSISTENT_PATH, SERVICE_VOLATILE_PATH})
        EXPECT_FALSE(std::filesystem::exists(host(p))) << p;
    for (const std::string& p : {std::string(ENABLE_SYMLINK_PATH), WANTS_LINK})
        EXPECT_FALSE(std::filesystem::is_symlink(host(p))) << p;
    EXPECT_TRUE(read_file(host(LIBEPAPER_PATH)) == stock);
    const std::string release = read_file(host("/etc/os-release"));
    EXPECT_NE(release.find("IMG_VERSION=\"3.28.0.1\"\n"), std::string::npos) << release;
    EXPECT_NE(release.find("VERSION_ID=4.0.1055\n"), std::string::npos) << release;

    const DeviceState after = verify_device_state(ssh, "", "");
    EXPECT_TRUE(after.reached);
    EXPECT_FALSE(after.service_installed);
    EXPECT_EQ(after.firmware_version, "3.28.0.1");
    EXPECT_EQ(after.keyboard_mac, KEYS);
    EXPECT_EQ(after.layout_key, "de");
    EXPECT_FALSE(after.layout_active);
}

} // namespace
} // namespace keyferry
