// The device state probe against the simulated Move: what it finds for each
// shape of the tablet, what it sends, and that a lost link never escapes it.
#include "host/config.h"
#include "keyboard/bluetooth.h"
#include "language/keymap_record.h"
#include "language/layout_patcher.h"
#include "probe/device_probe.h"
#include "safety/tablet_guard.h"
#include "service/service_installer.h"
#include "transport/ssh_client.h"

#include "support/fake_libepaper.h"
#include "support/sim.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <optional>
#include <thread>

namespace keyferry {
namespace {

namespace sim = test::sim;
using test::readFile;
using test::writeFile;

// Each part the window reconciles got its answers.
bool everyPartRead(const DeviceState& state)
{
    // A flag here says that the step got an answer, not that it found something. A tablet without
    // /etc/os-release or without the library still counts as read, with the matching fields left
    // empty. A cut link or a step past its limit is what clears a flag.
    return state.serviceRead && state.keyboardRead && state.firmwareRead && state.layoutRead;
}

// KEYS is the one address the cases can give a device class and a battery level. OTHER is a second
// device, used to tell the tablet's own choice from the one in the settings.
const std::string KEYS = "AA:BB:CC:11:22:33";
const std::string OTHER = "AA:BB:CC:44:55:66";
const std::string WANTS_LINK = std::string("/etc/systemd/system/multi-user.target.wants/") + SERVICE_NAME;

// These command strings are compared character for character with the simulated Move's log, so a
// change in the probe's wording has to be made here as well.
const std::string IS_ACTIVE = "systemctl is-active remarkable-bt-keyboard.service";
const std::string UNIT_FILE_TEST = "test -f /usr/lib/systemd/system/remarkable-bt-keyboard.service";
const std::string READ_KEYBOARD = "cat /home/root/.keyferry-keyboard 2>/dev/null";
const std::string PAIRED = "bluetoothctl devices Paired";
const std::string READ_VERSION = ". /etc/os-release && echo \"$IMG_VERSION\"";
const std::string READ_LAYOUT = "cat /home/root/.keyferry-layout 2>/dev/null";
// Taken from the code under test, so this one pins the command's place in the sequence but not its
// text.
const std::string READ_STALE = staleInterfaceCommand();
// In 16-byte blocks, skip=9483 starts at byte 151728 and count=211 covers 3376 bytes. The -v keeps
// od from folding repeated rows into a "*", which would lose bytes of the table.
const std::string TABLE_DUMP = "dd if=/usr/lib/plugins/platforms/libepaper.so bs=16 skip=9483 count=211 "
                               "2>/dev/null | od -An -v -tx1";

std::string infoOf(const std::string& mac)
{
    // The address goes in as it is spelled: a lower-case address from the settings or the keyboard
    // file is expected in lower case on the command line too.
    return "bluetoothctl info " + mac;
}

std::filesystem::path host(const std::string& tabletPath)
{
    // Turns a tablet path into the path of the same file as this machine sees it, so the tests can
    // write and read tablet files without SSH, even while the link is cut.
    return sim::path(tabletPath);
}

std::optional<std::string> readIfPresent(const std::filesystem::path& p)
{
    // No value means no file, which is different from an empty file: TearDown relies on this to
    // choose between writing the library back and removing it.
    return std::filesystem::exists(p) ? std::optional(readFile(p)) : std::nullopt;
}

// Keeps one simulated tablet usable from test to test: the release file and the library are copied
// before a test and put back after it, and everything else the tests place is cleared by
// makeBare() on both sides.
class DeviceProbe : public testing::Test {
protected:
    void SetUp() override
    {
        // Comes before the first access to the tablet's files, since everything below needs the
        // simulated Move.
        REQUIRE_SIM();
        m_osRelease = readFile(host("/etc/os-release"));
        m_library = readIfPresent(host(LIBEPAPER_PATH));
        m_ssh.connect(sim::host(), sim::password());
        // Clears here as well as in TearDown, so leftovers of a run that was broken off do not
        // reach this test.
        makeBare();
    }

    void TearDown() override
    {
        // GoogleTest calls TearDown even when SetUp was skipped or failed. Without the simulated
        // Move there is nothing to put back, and m_osRelease would still be empty.
        if (!sim::available())
            return;
        m_ssh.connect(sim::host(), sim::password()); // a test may have cut the link
        makeBare();
        // makeBare() leaves the release file and the library alone, so both are restored
        // separately here.
        sim::putSystemFile("/etc/os-release", m_osRelease);
        // Without a value the tablet had no library when the test began, so the one a test may
        // have put there is removed.
        if (m_library)
            sim::putSystemFile(LIBEPAPER_PATH, *m_library);
        else
            sim::removeSystemFile(LIBEPAPER_PATH);
    }

    // No service, no keyboard file, no layout, nothing paired.
    void makeBare()
    {
        // Stopped while its unit file is still there, before the files go. The exit code is
        // ignored, because on a tablet without the service there is nothing to stop.
        m_ssh.exec("systemctl stop remarkable-bt-keyboard.service");
        // Lives to the end of the function, so all the removals below happen while the system
        // files can be written.
        const sim::WritableSystem writable;
        // filesystem::remove() takes a symlink itself rather than its target, and returns false
        // without an error for a path that does not exist, so a half-filled tablet is no trouble.
        // The braced list needs one element type, hence the c_str() on WANTS_LINK.
        for (const std::string p : {SERVICE_PERSISTENT_PATH, SERVICE_VOLATILE_PATH, ENABLE_SYMLINK_PATH,
                                    WANTS_LINK.c_str(), KEYBOARD_MAC_PATH, LAYOUT_FILE, KEYMAP_RECORD_PATH})
            std::filesystem::remove(host(p));
        // The script's folder may hold files, and plain remove() refuses a folder that is not
        // empty.
        std::filesystem::remove_all(host(SCRIPT_DIR));
        sim::resetBluetooth();
        // Last, so that the stop command above does not show up in a test's list of commands.
        sim::clearCommands();
    }

    // A unit that only systemd's runtime folder knows: only is-active can tell it is there.
    void startVolatileService()
    {
        // The long sleep keeps the unit active for the length of a test, so is-active has a
        // running process to report.
        sim::putSystemFile(SERVICE_VOLATILE_PATH, "[Service]\nExecStart=/bin/sleep 1000\n");
        ASSERT_EQ(m_ssh.exec("systemctl start remarkable-bt-keyboard.service").exitCode, 0);
    }

    static void setPaired(const std::string& lines)
    {
        // The same lines go into both files, so each device listed as paired is also one the
        // simulated Bluetooth knows.
        writeFile(host("/sim/state/bluetoothctl/paired"), lines);
        writeFile(host("/sim/state/bluetoothctl/known"), lines);
    }

    std::string m_osRelease;
    // Empty when the tablet had no library before the test.
    std::optional<std::string> m_library;
    // Members are built in the order of declaration, so the temporary home exists by the time
    // knownHostsFile() is called for m_ssh, and it outlives the client.
    test::TempHome m_home;
    SSHClient m_ssh{config::knownHostsFile()};
};

// --- Service and keyboard ----------------------------------------------------------

enum class Service { None, Running, UnitFileOnly };

// One tablet and what the probe must make of it. The defaults describe a bare tablet with nothing
// found, so a case names only what differs. Designated initializers must follow the order of
// declaration, so a field moved or added in the middle affects how the cases are written.
struct KeyboardCase {
    const char* label;
    Service service = Service::None;
    std::optional<std::string> keyboardFile = std::nullopt; // none: no file on the tablet
    std::string paired = "";                                // "MAC Name" lines
    std::string connected = "";                             // MAC lines
    std::string settingsMac = "";
    std::string settingsName = "";
    // Written for KEYS alone; a case built around OTHER gets no class and no battery level.
    std::string keysClass = "";   // the class of device KEYS has, none when empty
    std::string keysBattery = ""; // its battery level, none when empty
    // What the probe finds:
    bool installed = false;
    std::string mac = "";
    std::string foundName = "";
    bool isPaired = false;
    bool isConnected = false;
    // The bluetoothctl commands expected, in order. It stays empty when neither the tablet nor the
    // settings give a usable address, holds just the paired listing when the keyboard is not in
    // it, and adds the info query when it is.
    std::vector<std::string> bluetoothCommands = {};
    DeviceKind kind = DeviceKind::Unknown;
    // -1 stands for no known level. The paired mouse case expects it although a level of 50 is
    // stored, since that mouse is not connected.
    int battery = -1;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KeyboardCase. Without it, a failing case would be printed as raw bytes.
void PrintTo(const KeyboardCase& c, std::ostream* os)
{
    *os << c.label;
}

class ProbeKeyboard : public DeviceProbe, public testing::WithParamInterface<KeyboardCase> {};

// Builds the tablet from the case, probes it once, then checks both the state returned and the
// exact list of commands, so an extra query fails the test even when all the fields are right.
TEST_P(ProbeKeyboard, FindsWhatTheTabletHasAndSendsOnlyTheProbesCommands)
{
    const auto& c = GetParam();
    if (c.service == Service::Running)
        startVolatileService();
    // The unit's file is put in place but not started: is-active says no, and the probe has to
    // fall back on the test for the file.
    if (c.service == Service::UnitFileOnly)
        sim::putSystemFile(SERVICE_PERSISTENT_PATH, "[Service]\nExecStart=/bin/sleep 1000\n");
    if (c.keyboardFile)
        writeFile(host(KEYBOARD_MAC_PATH), *c.keyboardFile);
    if (!c.keysClass.empty())
        writeFile(host("/sim/state/bluetoothctl/class/" + KEYS), c.keysClass);
    if (!c.keysBattery.empty())
        writeFile(host("/sim/state/bluetoothctl/battery/" + KEYS), c.keysBattery);
    setPaired(c.paired);
    writeFile(host("/sim/state/bluetoothctl/connected"), c.connected);
    // Starting the service went over SSH too, so the log is emptied right before the probe; from
    // here on it holds the probe's commands alone.
    sim::clearCommands();

    const DeviceState state = verifyDeviceState(m_ssh, c.settingsMac, c.settingsName);

    EXPECT_EQ(state.serviceInstalled, c.installed);
    EXPECT_EQ(state.keyboardMac, c.mac);
    EXPECT_EQ(state.keyboardName, c.foundName);
    EXPECT_EQ(state.keyboardPaired, c.isPaired);
    EXPECT_EQ(state.keyboardConnected, c.isConnected);
    EXPECT_EQ(state.keyboardKind, c.kind);
    EXPECT_EQ(state.keyboardBattery, c.battery);
    EXPECT_FALSE(state.nativeAppInstalled);
    EXPECT_TRUE(everyPartRead(state));

    // Builds the whole expected sequence. A keyboard file naming a paired OTHER with no service
    // gives nine commands: is-active, the unit file test, the keyboard file, the paired listing,
    // info on OTHER, and the four below. Comparing whole vectors also catches a changed order.
    std::vector<std::string> expected{IS_ACTIVE};
    // A running service already proves that it is installed, so the file test is sent only when
    // is-active says no.
    if (c.service != Service::Running)
        expected.push_back(UNIT_FILE_TEST);
    expected.push_back(READ_KEYBOARD);
    expected.insert(expected.end(), c.bluetoothCommands.begin(), c.bluetoothCommands.end());
    // These four follow in each case, whatever was found out about the service and the keyboard.
    expected.insert(expected.end(), {READ_VERSION, READ_LAYOUT, READ_STALE, TABLE_DUMP});
    EXPECT_EQ(sim::commands(), expected);
}

// The address comes from the tablet's file first, then from the settings; the name from the paired
// listing, then the settings, then the address itself. So a file with OTHER beats KEYS in the
// settings, and "Keys-To-Go" in the listing beats "Old name". Addresses match regardless of case
// but keep their spelling. A file with text after an address is rejected whole, not cut down to
// its valid start. Labels become test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProbeKeyboard,
    testing::Values(
        KeyboardCase{.label = "ServiceRunning", .service = Service::Running, .installed = true},
        KeyboardCase{.label = "InactiveUnitWithItsFile", .service = Service::UnitFileOnly, .installed = true},
        KeyboardCase{.label = "NeitherRunningNorUnitFile"},
        KeyboardCase{.label = "TabletKeyboardPairedOverSettings",
                     .keyboardFile = OTHER + "\n",
                     .paired = KEYS + " Keys-To-Go\n" + OTHER + "   MX Keys  \n",
                     .settingsMac = KEYS,
                     .settingsName = "Keys-To-Go",
                     .mac = OTHER,
                     .foundName = "MX Keys",
                     .isPaired = true,
                     .bluetoothCommands = {PAIRED, infoOf(OTHER)}},
        KeyboardCase{.label = "TabletKeyboardNotPairedTakesTheSettingsName",
                     .keyboardFile = OTHER,
                     .paired = KEYS + " Keys-To-Go\n",
                     .settingsMac = KEYS,
                     .settingsName = "Keys-To-Go",
                     .mac = OTHER,
                     .foundName = "Keys-To-Go",
                     .bluetoothCommands = {PAIRED}},
        KeyboardCase{.label = "TabletKeyboardNotPairedWithoutANameIsCalledByItsMac",
                     .keyboardFile = OTHER,
                     .mac = OTHER,
                     .foundName = OTHER,
                     .bluetoothCommands = {PAIRED}},
        KeyboardCase{.label = "NoKeyboardFileSettingsKeyboardPairedAndConnected",
                     .paired = KEYS + " Keys-To-Go\n",
                     .connected = KEYS + "\n",
                     .settingsMac = KEYS,
                     .settingsName = "Old name",
                     .mac = KEYS,
                     .foundName = "Keys-To-Go",
                     .isPaired = true,
                     .isConnected = true,
                     .bluetoothCommands = {PAIRED, infoOf(KEYS)}},
        KeyboardCase{.label = "ConnectedKeyboardReportsItsBattery",
                     .keyboardFile = KEYS,
                     .paired = KEYS + " Keys-To-Go\n",
                     .connected = KEYS + "\n",
                     .keysClass = "0x002540",
                     .keysBattery = "64",
                     .mac = KEYS,
                     .foundName = "Keys-To-Go",
                     .isPaired = true,
                     .isConnected = true,
                     .bluetoothCommands = {PAIRED, infoOf(KEYS)},
                     .kind = DeviceKind::Keyboard,
                     .battery = 64},
        // bluetoothd knows the battery level only while the device is connected.
        KeyboardCase{.label = "PairedMouseIsNoKeyboardAndHasNoBatteryWhileAway",
                     .keyboardFile = KEYS,
                     .paired = KEYS + " MX Master 3\n",
                     .keysClass = "0x002580",
                     .keysBattery = "50",
                     .mac = KEYS,
                     .foundName = "MX Master 3",
                     .isPaired = true,
                     .bluetoothCommands = {PAIRED, infoOf(KEYS)},
                     .kind = DeviceKind::Mouse},
        KeyboardCase{.label = "UpperCaseListingLowerCaseSettings",
                     .paired = KEYS + " Keys-To-Go\n",
                     .connected = KEYS + "\n",
                     .settingsMac = "aa:bb:cc:11:22:33",
                     .mac = "aa:bb:cc:11:22:33",
                     .foundName = "Keys-To-Go",
                     .isPaired = true,
                     .isConnected = true,
                     .bluetoothCommands = {PAIRED, infoOf("aa:bb:cc:11:22:33")}},
        KeyboardCase{.label = "LowerCaseKeyboardFileUpperCaseListing",
                     .keyboardFile = "aa:bb:cc:44:55:66\n",
                     .paired = OTHER + " MX Keys\n",
                     .mac = "aa:bb:cc:44:55:66",
                     .foundName = "MX Keys",
                     .isPaired = true,
                     .bluetoothCommands = {PAIRED, infoOf("aa:bb:cc:44:55:66")}},
        KeyboardCase{.label = "NothingAnywhere", .paired = KEYS + " Keys-To-Go\n"},
        KeyboardCase{.label = "EmptyKeyboardFileFallsBackToSettings",
                     .keyboardFile = "\n",
                     .settingsMac = KEYS,
                     .settingsName = "Keys-To-Go",
                     .mac = KEYS,
                     .foundName = "Keys-To-Go",
                     .bluetoothCommands = {PAIRED}},
        // What is not an address in the keyboard file never reaches a command line.
        KeyboardCase{.label = "HostileKeyboardFileAlone",
                     .keyboardFile = "AA:BB:CC:DD:EE:FF; reboot\n",
                     .paired = "AA:BB:CC:DD:EE:FF Keys\n"},
        KeyboardCase{.label = "HostileKeyboardFileYieldsToSettings",
                     .keyboardFile = "AA:BB:CC:DD:EE:FF; reboot",
                     .paired = "AA:BB:CC:DD:EE:FF Keys\n" + KEYS + " Keys-To-Go\n",
                     .settingsMac = KEYS,
                     .mac = KEYS,
                     .foundName = "Keys-To-Go",
                     .isPaired = true,
                     .bluetoothCommands = {PAIRED, infoOf(KEYS)}}),
    [](const auto& test_case) { return std::string(test_case.param.label); });

// --- Firmware and layout -----------------------------------------------------------

TEST_F(DeviceProbe, ReadsTheFirmwareVersionAndLeavesItEmptyWhenTheTabletHasNone)
{
    // The release file the simulated Move starts with, before this test replaces it.
    EXPECT_EQ(verifyDeviceState(m_ssh, "", "").firmwareVersion, "3.22.4.2");

    // The file exists but has no IMG_VERSION line. The command then prints an empty line and
    // succeeds; VERSION_ID must not be taken in its place.
    sim::putSystemFile("/etc/os-release", "ID=codex\nVERSION_ID=4.0.1055\n");
    DeviceState state = verifyDeviceState(m_ssh, "", "");
    EXPECT_EQ(state.firmwareVersion, "");
    EXPECT_TRUE(everyPartRead(state));

    // With no file to source, the echo after && does not run. An empty version is still an answer,
    // so the firmware part counts as read.
    sim::removeSystemFile("/etc/os-release");
    state = verifyDeviceState(m_ssh, "", "");
    EXPECT_EQ(state.firmwareVersion, "");
    EXPECT_TRUE(everyPartRead(state));
}

// The library as a tablet may hold it: the firmware's own of build 1 or 2,
// or one layout's patch of it.
struct LibraryShape {
    unsigned build = 1;
    std::string patchedFor = ""; // empty: the firmware's own table
};

// The patch is applied to the stock library of the build asked for. Build 2 patched for "de" thus
// differs from build 1 patched for "de" in the rest of the file, yet must be recognized as German
// all the same.
std::string libraryOf(const LibraryShape& shape)
{
    const std::string library = test::stockLibrary(shape.build);
    return shape.patchedFor.empty() ? library : patchBinary(library, shape.patchedFor);
}

// The defaults give the stock library of build 1, KeyFerry's record and no layout file. As in
// KeyboardCase, the inputs come first and the expected findings after them, in the order
// designated initializers need.
struct LayoutCase {
    const char* label;
    std::optional<std::string> layoutFile = std::nullopt; // none: no file on the tablet
    LibraryShape library = {};
    // KeyFerry's record, with build 1's stock table.
    bool record = true;
    // What the probe finds:
    std::string key = "";
    // "stock" names the firmware's own table; otherwise this is the key of the layout whose table
    // the library holds.
    std::string libraryKeymap = "stock";
    // False when a known layout was chosen but the library holds another table, such as "de"
    // chosen on the stock library.
    bool active = true;
};

void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.label;
}

// Gives the layout cases the same setup and cleanup as the other probe tests, with the case as the
// parameter.
class ProbeLayout : public DeviceProbe, public testing::WithParamInterface<LayoutCase> {};

TEST_P(ProbeLayout, ReadsWhatTheLibrarysOwnTableIs)
{
    const auto& c = GetParam();
    // The library lies on the read-only root and so goes through putSystemFile(); the record and
    // the layout file are written directly.
    sim::putSystemFile(LIBEPAPER_PATH, libraryOf(c.library));
    // The record describes build 1 even when the case's library is build 2, so those cases show
    // the probe coping with a library whose stock table was never recorded.
    if (c.record) {
        const std::string stock = test::stockLibrary(1);
        KeymapRecord record;
        // A stock entry ties together the digest of the build, the hash of the whole library and
        // the table cut out of it.
        record.keepStock({buildDigest(stock), sha256Hex(stock), std::string(keymapTableOf(stock))});
        writeFile(host(KEYMAP_RECORD_PATH), formatKeymapRecord(record));
    }
    if (c.layoutFile)
        writeFile(host(LAYOUT_FILE), *c.layoutFile);
    sim::clearCommands();

    const DeviceState state = verifyDeviceState(m_ssh, "", "");

    EXPECT_TRUE(state.layoutRead);
    EXPECT_EQ(state.layoutKey, c.key);
    EXPECT_EQ(state.libraryKeymap, c.libraryKeymap);
    EXPECT_EQ(state.layoutActive, c.active);
    EXPECT_TRUE(everyPartRead(state));
    // Nothing is sent after the dump, whatever table it shows, so the record is not fetched
    // afterwards to put a name to it.
    EXPECT_EQ(sim::commands().back(), TABLE_DUMP);
}

// The table decides what is active, and the file says what was chosen. Finnish on a library
// patched for "sv" is active and reported as "fi", as the two share a table. With no file the key
// comes from the library: "us" on the stock table, "it" on an Italian one. An empty file is not a
// missing one and gives an empty key. A key unknown to KeyFerry is kept and not reported as
// inactive, as there is no table to compare it with.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProbeLayout,
    testing::Values(
        LayoutCase{.label = "GermanOnTheGermanLibrary",
                   .layoutFile = "de\n",
                   .library = {.patchedFor = "de"},
                   .key = "de",
                   .libraryKeymap = "de"},
        LayoutCase{.label = "GermanOnTheStockLibrary", .layoutFile = "de", .key = "de", .active = false},
        // What a firmware update leaves: another build's stock library, with
        // a table of its own.
        LayoutCase{.label = "GermanOnANewBuildsStockLibrary",
                   .layoutFile = "de",
                   .library = {.build = 2},
                   .key = "de",
                   .active = false},
        LayoutCase{.label = "GermanOnANewBuildPatchedForGerman",
                   .layoutFile = "de",
                   .library = {.build = 2, .patchedFor = "de"},
                   .key = "de",
                   .libraryKeymap = "de"},
        LayoutCase{.label = "GermanWithoutARecord",
                   .layoutFile = "de",
                   .library = {.patchedFor = "de"},
                   .record = false,
                   .key = "de",
                   .libraryKeymap = "de"},
        LayoutCase{.label = "GermanOnTheFrenchLibrary",
                   .layoutFile = "de",
                   .library = {.patchedFor = "fr"},
                   .key = "de",
                   .libraryKeymap = "fr",
                   .active = false},
        LayoutCase{.label = "FinnishOnTheNordicTable",
                   .layoutFile = "fi",
                   .library = {.patchedFor = "sv"},
                   .key = "fi",
                   .libraryKeymap = "fi"},
        LayoutCase{.label = "NoLayoutFileIsUs", .key = "us"},
        // The other root partition's restore took the layout file; this
        // one's library still types Italian.
        LayoutCase{.label = "NoLayoutFileOnAPatchedLibrary",
                   .library = {.patchedFor = "it"},
                   .key = "it",
                   .libraryKeymap = "it"},
        // A chosen US layout has brackets where the stock table has dead keys.
        LayoutCase{.label = "UsFileOnTheUsLibrary",
                   .layoutFile = " us\n",
                   .library = {.patchedFor = "us"},
                   .key = "us",
                   .libraryKeymap = "us"},
        LayoutCase{.label = "UsFileOnTheStockLibrary", .layoutFile = "us", .key = "us", .active = false},
        LayoutCase{.label = "UnknownKeyKeptAsRead",
                   .layoutFile = "xx-unknown\n",
                   .library = {.patchedFor = "de"},
                   .key = "xx-unknown",
                   .libraryKeymap = "de"},
        LayoutCase{.label = "EmptyFileNamesNoLayout", .layoutFile = "\n", .key = ""}),
    [](const auto& test_case) { return std::string(test_case.param.label); });

// A library renamed over the live one while the interface runs (a change cut
// short before the restart): the interface still maps the replaced one.
TEST_F(DeviceProbe, TellsAnInterfaceThatStillRunsAReplacedLibrary)
{
    sim::putSystemFile(LIBEPAPER_PATH, test::stockLibrary(1));
    // The restart makes the interface load the library just put in place; without it, the first
    // check could already meet a replaced one.
    m_ssh.exec(RESTART_INTERFACE);
    EXPECT_TRUE(verifyDeviceState(m_ssh, "", "").libraryLoaded);

    const std::string lib = LIBEPAPER_PATH;
    // Within one folder, mv is a rename, so the path now leads to a new file with the same bytes.
    // The probe therefore has to notice which file is mapped; comparing contents would show no
    // difference.
    ASSERT_EQ(
        m_ssh.exec("mount -o remount,rw / && cp " + lib + " " + lib + ".new && mv -f " + lib + ".new " + lib)
            .exitCode,
        0);
    // The old library has no name left but is still mapped, and the kernel refuses to make a
    // filesystem read-only while such a file waits to be freed. So the root stays writable at this
    // point. The text after << is printed only if the remount succeeds.
    EXPECT_NE(m_ssh.exec("mount -o remount,ro /").exitCode, 0) << "the kernel lets a busy root go read-only";
    const DeviceState stale = verifyDeviceState(m_ssh, "", "");
    EXPECT_FALSE(stale.libraryLoaded);
    EXPECT_TRUE(everyPartRead(stale));

    // Ends the last use of the replaced file. Only after this can the remount below succeed, which
    // also leaves the root read-only for what follows.
    m_ssh.exec(RESTART_INTERFACE);
    EXPECT_EQ(m_ssh.exec("mount -o remount,ro /").exitCode, 0);
    EXPECT_TRUE(verifyDeviceState(m_ssh, "", "").libraryLoaded);
}

TEST_F(DeviceProbe, ALibraryTooShortOrMissingLeavesTheTableUnread)
{
    writeFile(host(LAYOUT_FILE), "de");
    // The file ends 100 bytes after US_KEYMAP_OFFSET. dd does not fail at the end of a file but
    // copies less, so the probe gets a short dump rather than an error.
    sim::putSystemFile(LIBEPAPER_PATH, test::fakeLibepaper().substr(0, US_KEYMAP_OFFSET + 100));
    DeviceState state = verifyDeviceState(m_ssh, "", "");
    EXPECT_EQ(state.libraryKeymap, "");
    // A table that cannot be told is no proof that the layout was lost, so it is not reported as
    // inactive.
    EXPECT_TRUE(state.layoutActive);
    EXPECT_TRUE(everyPartRead(state));

    // A shell pipeline ends with the status of its last command. od succeeds on empty input, so
    // the missing library shows as empty output and the layout part still counts as read.
    sim::removeSystemFile(LIBEPAPER_PATH);
    state = verifyDeviceState(m_ssh, "", "");
    EXPECT_EQ(state.libraryKeymap, "");
    EXPECT_TRUE(everyPartRead(state));
}

// Lines of 60 kB from a hostile tablet are read without trouble.
TEST_F(DeviceProbe, HugeLinesFromTheTabletAreReadWithoutTrouble)
{
    const std::string huge(60000, 'A');
    writeFile(host(KEYBOARD_MAC_PATH), huge + "\n");
    writeFile(host(LAYOUT_FILE), huge);
    sim::putSystemFile("/etc/os-release", "IMG_VERSION=\"" + huge + "\"\n");
    // The first line is a valid address with a huge name, the second has no address at all; the
    // second must not keep the first from being found.
    setPaired("AA:BB:CC:11:22:33 " + huge + "\n" + huge + "\n");

    DeviceState state;
    // The ASSERT form ends the test on an exception, so the checks below do not run on a state
    // that was never filled.
    ASSERT_NO_THROW(state = verifyDeviceState(m_ssh, KEYS, "Keys"));
    EXPECT_TRUE(everyPartRead(state));
    EXPECT_EQ(state.keyboardMac, KEYS); // the file holds no address
    EXPECT_TRUE(state.keyboardPaired);
    // Checks only that there is a name, leaving open how much of the 60,000 characters is kept.
    EXPECT_FALSE(state.keyboardName.empty());
    // The layout key, in contrast, is kept at its full length. It matches no known layout, so the
    // layout is not reported as inactive.
    EXPECT_EQ(state.layoutKey, huge);
    EXPECT_TRUE(state.layoutActive);
}

// --- A lost link ----------------------------------------------------------------------

TEST_F(DeviceProbe, ALinkCutBeforeTheProbeLeavesEveryFieldAtItsDefault)
{
    // The tablet has a running service, a keyboard file and a paired keyboard, so the defaults
    // checked below can only mean that nothing was read, not that there was nothing to find.
    startVolatileService();
    writeFile(host(KEYBOARD_MAC_PATH), KEYS);
    setPaired(KEYS + " Keys-To-Go\n");
    sim::cutSessions();

    DeviceState state;
    // The probe reports a dead link through the flags in the state it returns, not through an
    // exception.
    ASSERT_NO_THROW(state = verifyDeviceState(m_ssh, "", ""));
    // The negated "or" requires all three flags to be false.
    EXPECT_FALSE(state.serviceRead || state.keyboardRead || state.firmwareRead);
    EXPECT_FALSE(state.serviceInstalled);
    EXPECT_EQ(state.keyboardMac, "");
    EXPECT_FALSE(state.keyboardPaired);
    EXPECT_EQ(state.firmwareVersion, "");
    EXPECT_FALSE(state.layoutRead);
    EXPECT_EQ(state.layoutKey, "");
    EXPECT_EQ(state.libraryKeymap, "");
    // True is also the default, so this field says something about the tablet only when layoutRead
    // is set.
    EXPECT_TRUE(state.layoutActive);
}

TEST_F(DeviceProbe, ALinkCutDuringTheProbeKeepsWhatWasFoundBeforeIt)
{
    startVolatileService();
    setPaired(KEYS + " Keys-To-Go\n");
    // Read, the file would name another keyboard than the settings do.
    writeFile(host(KEYBOARD_MAC_PATH), OTHER + "\n");
    // Where the keyboard file's read comes among the probe's commands; the
    // tablet then drops the link as that command arrives, before it runs.
    sim::clearCommands();
    // A rehearsal with the link intact: its result is dropped, and only the commands it leaves in
    // the log matter. Finding the position this way keeps the test valid if the probe gains a
    // command before the keyboard read.
    verifyDeviceState(m_ssh, KEYS, "Keys-To-Go");
    const auto sent = sim::commands();
    const auto read = std::find(sent.begin(), sent.end(), READ_KEYBOARD);
    ASSERT_NE(read, sent.end());
    // Removed so that the line checked below can only come from the cut set up next.
    std::filesystem::remove(host("/sim/log/cut.log"));
    // cutAtCommand() counts from 1, the vector from 0. With the service running, is-active is at
    // index 0 and the keyboard read at index 1, so the cut is set at command 2. An argument of 0
    // turns cutting off.
    sim::cutAtCommand(static_cast<int>(read - sent.begin()) + 1);

    DeviceState state;
    ASSERT_NO_THROW(state = verifyDeviceState(m_ssh, KEYS, "Keys-To-Go"));
    // Turned off before TearDown connects again and sends commands of its own.
    sim::cutAtCommand(0);
    EXPECT_EQ(test::readFile(host("/sim/log/cut.log")),
              "cut before command " + std::to_string(read - sent.begin() + 1) + "\n");

    // The service was asked about before the cut, so its answer stands although the rest of the
    // probe failed.
    EXPECT_TRUE(state.serviceRead);
    EXPECT_FALSE(state.keyboardRead);
    EXPECT_TRUE(state.serviceInstalled);
    // No MAC from the tablet: the settings' one, never confirmed as paired.
    EXPECT_EQ(state.keyboardMac, KEYS);
    // The name comes from the settings as well, since no paired listing was received to correct
    // it.
    EXPECT_EQ(state.keyboardName, "Keys-To-Go");
    EXPECT_FALSE(state.keyboardPaired);
    EXPECT_FALSE(state.layoutRead);
    EXPECT_EQ(state.libraryKeymap, "");
    EXPECT_TRUE(state.layoutActive);
}

// One step that outlives its limit leaves its own part unread, and only that.
TEST_F(DeviceProbe, ASlowStepLeavesOnlyItsPartUnread)
{
    startVolatileService();
    writeFile(host(KEYBOARD_MAC_PATH), KEYS);
    setPaired(KEYS + " Keys-To-Go\n");
    // Reading the keyboard file does not need the bus, so the address still arrives and only the
    // Bluetooth queries hang.
    sim::freezeBus(true); // bluetoothctl waits on bluetoothd past the step's limit
    const DeviceState state = verifyDeviceState(m_ssh, "", "");
    // Released before the checks, so TearDown's Bluetooth reset does not meet a frozen bus.
    sim::freezeBus(false);
    EXPECT_TRUE(state.serviceRead);
    EXPECT_TRUE(state.serviceInstalled);
    // The address is known but whether it is paired is not, so the keyboard part as a whole counts
    // as unread.
    EXPECT_FALSE(state.keyboardRead);
    EXPECT_EQ(state.keyboardMac, KEYS);
    // Unlike a cut, a step that runs out of time leaves the connection usable, so the firmware and
    // layout commands after it still get their answers.
    EXPECT_TRUE(state.firmwareRead);
    EXPECT_FALSE(state.firmwareVersion.empty());
    EXPECT_TRUE(state.layoutRead);
}

// --- A firmware update on the simulated Move -----------------------------------------

TEST_F(DeviceProbe, AFirmwareUpdateTakesServiceAndLayoutButKeepsTheHomeFolder)
{
    sim::putSystemFile(LIBEPAPER_PATH, test::stockLibrary(1));
    install(m_ssh);
    saveKeyboardMac(m_ssh, KEYS);
    // Patches the build 1 library put in place above and writes the layout file and the record
    // whose survival is checked later.
    applyLayout(m_ssh, "de");
    // What an earlier "systemctl enable" and a runtime copy of the unit leave in /etc.
    sim::putSystemFile(SERVICE_VOLATILE_PATH, readFile(host(SERVICE_PERSISTENT_PATH)));
    {
        // Kept in a block of its own, so write access ends before the probe runs.
        const sim::WritableSystem writable;
        std::filesystem::create_directories(host(WANTS_LINK).parent_path());
        sim::makeSymlink(SERVICE_PERSISTENT_PATH, WANTS_LINK);
    }
    // Shows that the service and the layout were really in place; otherwise their absence after
    // the update would prove nothing.
    const DeviceState before = verifyDeviceState(m_ssh, "", "");
    ASSERT_TRUE(before.serviceInstalled);
    ASSERT_TRUE(before.layoutActive);
    // Copies taken just before the update, to be compared byte for byte after it.
    const auto keyboardFile = readFile(host(KEYBOARD_MAC_PATH));
    const auto layoutFile = readFile(host(LAYOUT_FILE));
    const auto record = readFile(host(KEYMAP_RECORD_PATH));
    const auto script = readFile(host(SCRIPT_REMOTE_PATH));

    // Sets the new IMG_VERSION and swaps in the stock library of build 2, which has a table of its
    // own.
    sim::simulateFirmwareUpdate("3.28.0.1", 2);

    EXPECT_EQ(readFile(host(KEYBOARD_MAC_PATH)), keyboardFile);
    EXPECT_EQ(readFile(host(LAYOUT_FILE)), layoutFile);
    // Compared inside EXPECT_TRUE, so a failure does not print two whole records; the library
    // below is checked the same way.
    EXPECT_TRUE(readFile(host(KEYMAP_RECORD_PATH)) == record);
    EXPECT_EQ(readFile(host(SCRIPT_REMOTE_PATH)), script);
    for (const std::string p : {SERVICE_PERSISTENT_PATH, SERVICE_VOLATILE_PATH})
        EXPECT_FALSE(std::filesystem::exists(host(p))) << p;
    // exists() follows a link and would say false for one left dangling, since its target is gone
    // too. is_symlink() looks at the link itself and so catches a leftover.
    for (const std::string& p : {std::string(ENABLE_SYMLINK_PATH), WANTS_LINK})
        EXPECT_FALSE(std::filesystem::is_symlink(host(p))) << p;
    EXPECT_TRUE(readFile(host(LIBEPAPER_PATH)) == test::stockLibrary(2));
    const std::string release = readFile(host("/etc/os-release"));
    EXPECT_NE(release.find("IMG_VERSION=\"3.28.0.1\"\n"), std::string::npos) << release;
    EXPECT_NE(release.find("VERSION_ID=4.0.1055\n"), std::string::npos) << release;

    const DeviceState after = verifyDeviceState(m_ssh, "", "");
    EXPECT_TRUE(everyPartRead(after));
    // The script is still in the home folder, but without an active unit or its file the service
    // does not count as installed.
    EXPECT_FALSE(after.serviceInstalled);
    EXPECT_EQ(after.firmwareVersion, "3.28.0.1");
    EXPECT_EQ(after.keyboardMac, KEYS);
    // The file still asks for "de" while the library holds build 2's stock table, so the layout is
    // inactive: the chosen key outlives the update, its patch does not.
    EXPECT_EQ(after.layoutKey, "de");
    EXPECT_EQ(after.libraryKeymap, "stock");
    EXPECT_FALSE(after.layoutActive);
}

} // namespace
} // namespace keyferry
