#include "host/config.h"
#include "language/backup_record.h"
#include "language/layout_patcher.h"
#include "layouts.h"
#include "safety/tablet_guard.h"
#include "transport/ssh_client.h"

#include "support/fake_libepaper.h"
#include "support/sim.h"
#include "support/temp_home.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <future>
#include <set>
#include <thread>

namespace keyferry {
namespace {

namespace sim = test::sim;
using test::entryAt;
using test::fakeLibepaper;
using test::TableEntry;

constexpr uint32_t DEAD_GRAVE = 0x01001250, DEAD_CIRCUMFLEX = 0x01001252;

// --- Patching in memory ----------------------------------------------------------

struct PatchCase {
    const char* name;
    std::vector<TableEntry> entries; // first entries of the table
    const char* layout;
    std::vector<TableEntry> expected; // the same entries after patching
};

class PatchBinary : public testing::TestWithParam<PatchCase> {};

TEST_P(PatchBinary, PatchesTheRightEntriesAndNothingElse)
{
    const auto& c = GetParam();
    const std::string before = fakeLibepaper(test::tableWith(c.entries));
    const std::string after = patchBinary(before, c.layout);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i)
        EXPECT_EQ(entryAt(after, i), c.expected[i]) << "entry " << i;

    // Only the character, Qt key code and dead-key fields of table entries may change.
    for (std::size_t i = 0; i < after.size(); ++i) {
        const bool inTable = i >= US_KEYMAP_OFFSET && i < US_KEYMAP_OFFSET + ENTRY_SIZE * ENTRY_COUNT;
        const std::size_t field = (i - US_KEYMAP_OFFSET) % ENTRY_SIZE;
        const bool writable = inTable && ((field >= 2 && field < 8) || field == 10 || field == 11);
        if (!writable && after[i] != before[i])
            FAIL() << "byte " << i << " changed";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PatchBinary,
    testing::Values(PatchCase{"PlainShiftAndAModifierFourEntry",
                              {{30, 'a', 'A', 0, 2, 0}, {30, 'A', 'A', 1, 2, 0}, {30, 1, 'A', 4, 0, 0}},
                              "fr",
                              {{30, 'q', 'A', 0, 2, 0}, {30, 'Q', 'A', 1, 2, 0}, {30, 1, 'A', 4, 0, 0}}},
                    PatchCase{"ShiftBeforePlainInTableOrder",
                              {{30, 'A', 'A', 1, 2, 0}, {30, 'a', 'A', 0, 2, 0}},
                              "fr",
                              {{30, 'Q', 'A', 1, 2, 0}, {30, 'q', 'A', 0, 2, 0}}},
                    PatchCase{"EqualModifierBytesKeepTableOrder",
                              {{30, 'a', 'A', 0, 2, 0}, {30, 'b', 'A', 0, 2, 0}, {30, 'c', 'A', 0, 2, 0}},
                              "fr",
                              {{30, 'q', 'A', 0, 2, 0}, {30, 'Q', 'A', 0, 2, 0}, {30, 'c', 'A', 0, 2, 0}}},
                    PatchCase{"AKeyWithOneEntryGetsOnlyItsPlainLevel",
                              {{53, '/', '/', 0, 0, 0}},
                              "de",
                              {{53, '-', '/', 0, 0, 0}}},
                    PatchCase{"DeadTargetOntoANormalEntry",
                              {{41, '`', '`', 0, 0, 0}, {41, '~', '~', 1, 0, 0}},
                              "fr_ca",
                              {{41, 0x60, DEAD_GRAVE, 0, 0, 1}, {41, 0x0303, 0x01001253, 1, 0, 1}}},
                    PatchCase{"NormalTargetOntoADeadEntry",
                              {{26, 0x0302, DEAD_CIRCUMFLEX, 0, 1, 1}, {26, 0x0308, 0x01001257, 1, 1, 1}},
                              "de",
                              {{26, 0xFC, 0xDC, 0, 1, 0}, {26, 0xDC, 0xDC, 1, 1, 0}}},
                    PatchCase{"NormalTargetOntoANormalEntryKeepsItsQtCode",
                              {{39, ';', ';', 0, 0, 0}, {39, ':', ':', 1, 0, 0}},
                              "de",
                              {{39, 0xF6, ';', 0, 0, 0}, {39, 0xD6, ':', 1, 0, 0}}},
                    PatchCase{"BracketKeysGetTheUsBracketsWithoutARow",
                              {{26, 0x0302, DEAD_CIRCUMFLEX, 0, 1, 1},
                               {26, 0x0308, 0x01001257, 1, 1, 1},
                               {27, 0xB4, 0x01001251, 0, 1, 1},
                               {27, 0x60, DEAD_GRAVE, 1, 1, 1},
                               {27, ']', ']', 2, 0, 0}},
                              "us",
                              {{26, '[', '[', 0, 1, 0},
                               {26, '{', '{', 1, 1, 0},
                               {27, ']', ']', 0, 1, 0},
                               {27, '}', '}', 1, 1, 0},
                               {27, ']', ']', 2, 0, 0}}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(PatchBinaryMessages, AKeyWithoutEntriesIsWarnedAboutAndTheRestPatched)
{
    static QStringList messages;
    messages.clear();
    const auto previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            messages << QString::number(type) + QLatin1Char(' ') + text;
        });
    // Only keycode 30 exists: every other key of the layout is missing.
    const std::string after = patchBinary(fakeLibepaper(test::tableWith({{30, 'a', 'A', 0, 2, 0}})), "fr");
    qInstallMessageHandler(previous);
    EXPECT_EQ(entryAt(after, 0).unicode, 'q');
    EXPECT_TRUE(messages.contains(QString::number(QtWarningMsg) +
                                  QStringLiteral(" No entries found for keycode 16")));
    EXPECT_TRUE(
        messages.contains(QString::number(QtInfoMsg) + QStringLiteral(" Patched 1 entries for layout 'fr'")));
}

TEST(PatchBinaryErrors, UnknownLayoutsAndShortFilesAreRefused)
{
    EXPECT_THROW(patchBinary(fakeLibepaper(), "xx"), std::invalid_argument);
    EXPECT_THROW(patchBinary(std::string(US_KEYMAP_OFFSET + 100, '\0'), "de"), std::runtime_error);
}

TEST(KeymapTableCheck, KnowsTheTableInEveryStateAndNothingElse)
{
    const std::string stock = fakeLibepaper();
    EXPECT_EQ(keymapTableProblem(stock), "");
    for (const auto& [key, name, producer] : layouts::layouts())
        EXPECT_EQ(keymapTableProblem(patchBinary(stock, key)), "") << key;
    EXPECT_NE(keymapTableProblem(test::otherBuildLibepaper()), "");
    EXPECT_NE(keymapTableProblem(stock.substr(0, US_KEYMAP_OFFSET + 1000)), "");
    EXPECT_NE(keymapTableProblem(""), "");
    auto noLetters = test::stockTable();
    for (auto& e : noLetters)
        if (e.keycode == 50)
            e.qtcode = 'X';
    EXPECT_NE(keymapTableProblem(fakeLibepaper(noLetters)), "");
}

// --- What a table is ---------------------------------------------------------------

std::string tableOf(const std::string& library)
{
    return library.substr(US_KEYMAP_OFFSET, KEYMAP_TABLE_SIZE);
}

TEST(KeymapIdentity, TheSimulatedMovesLibraryCarriesTheStockTableTheProgramKnows)
{
    EXPECT_TRUE(tableOf(fakeLibepaper()) == stockKeymapTable());
    EXPECT_TRUE(identifyLibraryTable(fakeLibepaper()).isStock());
}

TEST(KeymapIdentity, EachLayoutsPatchIsThatLayoutOnEveryBuild)
{
    for (const unsigned build : {1u, 2u}) {
        const std::string stock = fakeLibepaper(test::stockTable(), build);
        for (const auto& [key, name, producer] : layouts::layouts()) {
            const std::string patched = patchBinary(stock, key);
            const KeymapIdentity identity = identifyLibraryTable(patched);
            EXPECT_EQ(identity.kind, KeymapIdentity::Kind::Layout) << key;
            EXPECT_TRUE(identity.carries(key)) << key;
            EXPECT_EQ(identity.name(key), key);
            // The digest the tablet computes names it as the bytes do.
            EXPECT_EQ(identifyKeymapDigest(sha256Hex(tableOf(patched))).layoutKeys, identity.layoutKeys)
                << key;
            // Patching touches only the table: the stock table in its place is the stock library.
            EXPECT_TRUE(stockLibraryOf(patched) == stock) << key;
        }
    }
}

TEST(KeymapIdentity, OnlyLayoutsThatAgreeOnEveryKeyShareATable)
{
    const KeymapIdentity nordic = identifyLibraryTable(patchBinary(fakeLibepaper(), "fi"));
    EXPECT_EQ(nordic.layoutKeys, (std::vector<std::string>{"sv", "fi"}));
    EXPECT_EQ(nordic.name("fi"), "fi");
    EXPECT_EQ(nordic.name("de"), "sv");
    std::set<std::string> tables;
    for (const auto& [key, name, producer] : layouts::layouts())
        tables.insert(tableOf(patchBinary(fakeLibepaper(), key)));
    EXPECT_EQ(tables.size(), layouts::layouts().size() - 1);
    // The US layout's patch is no stock table: brackets where the stock one has dead keys.
    EXPECT_FALSE(identifyLibraryTable(patchBinary(fakeLibepaper(), "us")).isStock());
}

TEST(KeymapIdentity, AnythingElseIsUnknownAndNeverStock)
{
    auto oneChanged = test::stockTable();
    oneChanged[5].unicode = 'x';
    const std::pair<const char*, std::string> cases[] = {
        {"a patch of a patch", patchBinary(patchBinary(fakeLibepaper(), "fr_ca"), "de")},
        {"one entry changed", fakeLibepaper(oneChanged)},
        {"the table elsewhere", test::otherBuildLibepaper()},
        {"cut short", fakeLibepaper().substr(0, US_KEYMAP_OFFSET + 100)},
        {"empty", ""},
    };
    for (const auto& [name, library] : cases) {
        const KeymapIdentity identity = identifyLibraryTable(library);
        EXPECT_EQ(identity.kind, KeymapIdentity::Kind::Unknown) << name;
        EXPECT_EQ(identity.name("de"), "unknown") << name;
        EXPECT_FALSE(stockLibraryOf(library)) << name;
    }
    EXPECT_FALSE(identifyKeymapDigest("").isKnown());
}

TEST(KeymapIdentity, TheTabletsDigestIsReadOnlyWhenItIsOne)
{
    const std::string digest = sha256Hex(stockKeymapTable());
    EXPECT_EQ(
        tableDigestCommand(LIBEPAPER_PATH),
        "dd if=/usr/lib/plugins/platforms/libepaper.so bs=16 skip=9483 count=211 2>/dev/null | sha256sum");
    EXPECT_EQ(sha256FromOutput(digest + "  -\n"), digest);
    std::string upper = digest;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return static_cast<char>(std::toupper(c)); });
    EXPECT_EQ(sha256FromOutput(upper + "\n"), digest);
    for (const std::string& junk :
         {std::string(), digest.substr(1), digest + "0", std::string("sha256sum: not found\n"),
          std::string(60000, 'a'), digest.substr(0, 63) + "g  -"})
        EXPECT_EQ(sha256FromOutput(junk), "") << junk.substr(0, 70);
}

// --- The saved library's record --------------------------------------------------------

TEST(BackupRecordFormat, OnlyARecordAsWrittenIsRead)
{
    const std::string digest = sha256Hex("KeyFerry");
    const BackupRecord record{"3.22.4.2", digest};
    EXPECT_EQ(formatBackupRecord(record), "firmware=3.22.4.2\nsha256=" + digest + "\n");
    EXPECT_EQ(parseBackupRecord(formatBackupRecord(record)), record);
    EXPECT_EQ(parseBackupRecord("firmware=\nsha256=" + digest + "\n"), (BackupRecord{"", digest}));
    for (const std::string& text :
         {"firmware=3.22.4.2\nsha256=" + digest, "sha256=" + digest + "\nfirmware=3.22.4.2\n",
          "firmware=3.22.4.2\r\nsha256=" + digest + "\r\n",
          "firmware=3.22.4.2\nsha256=" + digest.substr(1) + "\n",
          "firmware=3.22.4.2\nsha256=" + digest + "\n\n", "firmware=3.22 4.2\nsha256=" + digest + "\n",
          "firmware=" + std::string(65, '9') + "\nsha256=" + digest + "\n",
          "firmware=" + std::string(60000, '9') + "\nsha256=" + digest + "\n", std::string()})
        EXPECT_FALSE(parseBackupRecord(text)) << text.substr(0, 70);
}

TEST(BackupRecordFormat, TheFirmwareIsOsReleasesImgVersion)
{
    const std::pair<std::string, std::string> cases[] = {
        {"ID=codex\nIMG_VERSION=\"3.22.4.2\"\n", "3.22.4.2"},
        {"IMG_VERSION='3.22.4.2'\r\n", "3.22.4.2"},
        {"IMG_VERSION=3.22.4.2", "3.22.4.2"},
        {"IMG_VERSION=1\nIMG_VERSION=2\n", "2"},
        {" IMG_VERSION=3\n", ""},
        {"ID=codex\n", ""},
        {"IMG_VERSION=\"3.22; reboot\"\n", ""},
        {"IMG_VERSION=" + std::string(60000, '1') + "\n", ""},
    };
    for (const auto& [text, version] : cases)
        EXPECT_EQ(imgVersionOf(text), version) << text.substr(0, 40);
}

// --- On the simulated Move ---------------------------------------------------------

class LayoutPatcherOnMove : public testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_SIM();
        sim::setTimeScale(GUARD_SCALE);
        test::writeFile(sim::path(LIBEPAPER_PATH), m_stock);
        test::writeFile(sim::path("/etc/os-release"), osRelease("3.22.4.2"));
        std::filesystem::remove(sim::path(BACKUP_PATH));
        std::filesystem::remove(sim::path(BACKUP_RECORD_PATH));
        std::filesystem::remove(sim::path(LAYOUT_FILE));
        std::filesystem::remove(sim::path("/usr/lib/plugins/platforms/.libepaper.keyferry-new"));
        m_ssh.connect(sim::host(), sim::password());
        m_ssh.exec("systemctl start xochitl");
        sim::clearCommands();
    }

    void TearDown() override
    {
        if (!sim::available())
            return;
        sim::cutAtCommand(0);
        sim::clearState("df", "available-kb");
        sim::clearState("systemctl", "fail-start/xochitl.service");
        test::writeFile(sim::path("/etc/os-release"), osRelease("3.22.4.2"));
    }

    static std::string osRelease(const std::string& firmware)
    {
        return "ID=codex\nVERSION_ID=4.0.1055\nIMG_VERSION=\"" + firmware + "\"\n";
    }

    // What a fresh login finds on the tablet.
    TabletTruth truth()
    {
        SSHClient probe{config::knownHostsFile()};
        probe.connect(sim::host(), sim::password());
        return readTruth(probe, {LIBEPAPER_PATH});
    }

    // Within the guard's (scaled) delay the tablet is whole again on its own.
    bool recoversByItself()
    {
        return sim::eventually(
            [&] {
                const auto t = truth();
                return t.interfaceActive && t.rootReadOnly;
            },
            GUARD_DELAY * GUARD_SCALE + 10);
    }

    // The position (1-based) of a command in what the tablet received.
    static int positionOf(const std::string& cmd)
    {
        const auto cmds = sim::commands();
        const auto it = std::find(cmds.begin(), cmds.end(), cmd);
        return it == cmds.end() ? 0 : static_cast<int>(it - cmds.begin()) + 1;
    }

    static constexpr double GUARD_SCALE = 0.05;

    std::string live() const { return test::readFile(sim::path(LIBEPAPER_PATH)); }
    bool interfaceRunning() { return m_ssh.exec("systemctl is-active xochitl", 5).exitCode == 0; }

    std::vector<std::string> switchTo(const std::string& key)
    {
        std::vector<std::string> messages;
        applyLayout(m_ssh, key, [&](const std::string& m) { messages.push_back(m); });
        return messages;
    }

    const std::string m_stock = fakeLibepaper();
    test::TempHome m_home;
    SSHClient m_ssh{config::knownHostsFile()};
};

TEST_F(LayoutPatcherOnMove, TheFirstSwitchBacksUpPatchesAndRestartsTheInterface)
{
    EXPECT_EQ(switchTo("de"), (std::vector<std::string>{
                                  "Downloading library...", "Backing up original libepaper.so...",
                                  "Patching for de...", "Restarting display app...", "Layout applied"}));
    EXPECT_TRUE(live() == patchBinary(m_stock, "de"));
    EXPECT_TRUE(test::readFile(sim::path(BACKUP_PATH)) == m_stock);
    EXPECT_EQ(test::readFile(sim::path(LAYOUT_FILE)), "de");
    EXPECT_TRUE(interfaceRunning());

    // The library is written only with the interface stopped and the root writable.
    const auto cmds = sim::commands();
    const auto at = [&](const std::string& cmd) {
        return std::find(cmds.begin(), cmds.end(), cmd) - cmds.begin();
    };
    EXPECT_LT(at("systemctl stop xochitl"), at("mount -o remount,rw /"));
    EXPECT_LT(at("mount -o remount,rw /"), at("mount -o remount,ro /"));
    EXPECT_LT(at("mount -o remount,ro /"), at("systemctl start xochitl"));
    EXPECT_LT(at("systemctl start xochitl"), static_cast<long>(cmds.size()));
    EXPECT_FALSE(std::filesystem::exists(sim::path("/usr/lib/plugins/platforms/.libepaper.keyferry-new")));
}

TEST_F(LayoutPatcherOnMove, EverySwitchStartsAgainFromTheStockTable)
{
    switchTo("de");
    for (const std::string key : {"fr", "us", "fr_ca"}) {
        EXPECT_EQ(switchTo(key),
                  (std::vector<std::string>{"Downloading library...", "Patching for " + key + "...",
                                            "Restarting display app...", "Layout applied"}));
        EXPECT_TRUE(live() == patchBinary(m_stock, key)) << key;
        EXPECT_EQ(test::readFile(sim::path(LAYOUT_FILE)), key);
    }
    EXPECT_TRUE(test::readFile(sim::path(BACKUP_PATH)) == m_stock);
}

TEST_F(LayoutPatcherOnMove, RestoringPutsTheStockLibraryBackAndForgetsTheLayout)
{
    switchTo("ru");
    restoreOriginal(m_ssh);
    EXPECT_TRUE(live() == m_stock);
    EXPECT_FALSE(std::filesystem::exists(sim::path(BACKUP_PATH)));
    EXPECT_FALSE(std::filesystem::exists(sim::path(LAYOUT_FILE)));
    EXPECT_TRUE(interfaceRunning());
}

TEST_F(LayoutPatcherOnMove, RestoringWithoutABackupOnlyLooks)
{
    restoreOriginal(m_ssh);
    EXPECT_EQ(sim::commands(), std::vector<std::string>{"test -f /home/root/.keyferry/libepaper.so.orig"});
}

TEST_F(LayoutPatcherOnMove, ALibraryOfAnotherBuildIsRefusedAndNothingChanges)
{
    const std::string other = test::otherBuildLibepaper();
    test::writeFile(sim::path(LIBEPAPER_PATH), other);
    try {
        switchTo("de");
        FAIL() << "patched an unknown build";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("This firmware is not supported; nothing was changed.", 0), 0u);
    }
    EXPECT_TRUE(live() == other);
    EXPECT_FALSE(std::filesystem::exists(sim::path(BACKUP_PATH)));
    EXPECT_FALSE(std::filesystem::exists(sim::path(LAYOUT_FILE)));
    const auto cmds = sim::commands();
    EXPECT_EQ(std::count(cmds.begin(), cmds.end(), "systemctl stop xochitl"), 0);
    EXPECT_TRUE(interfaceRunning());
}

TEST_F(LayoutPatcherOnMove, TheSavedCopyIsTheStockLibraryOfTheRunningBuildWithItsRecord)
{
    switchTo("de");
    EXPECT_EQ(test::readFile(sim::path(BACKUP_RECORD_PATH)),
              "firmware=3.22.4.2\nsha256=" + sha256Hex(m_stock) + "\n");

    // The same firmware with a live library cut short: the copy recorded for
    // this firmware, stock by its table, stays the source and the copy.
    test::writeFile(sim::path(LIBEPAPER_PATH), m_stock.substr(0, US_KEYMAP_OFFSET + 4096));
    switchTo("fr");
    EXPECT_TRUE(test::readFile(sim::path(BACKUP_PATH)) == m_stock);
    EXPECT_TRUE(live() == patchBinary(m_stock, "fr"));

    // A firmware update brings its own library, whose stock copy takes the copy's place.
    const std::string newer = fakeLibepaper(test::stockTable(), 2);
    test::writeFile(sim::path("/etc/os-release"), osRelease("3.23.0.1"));
    test::writeFile(sim::path(LIBEPAPER_PATH), newer);
    switchTo("de");
    EXPECT_TRUE(test::readFile(sim::path(BACKUP_PATH)) == newer);
    EXPECT_TRUE(live() == patchBinary(newer, "de"));
    EXPECT_EQ(test::readFile(sim::path(BACKUP_RECORD_PATH)),
              "firmware=3.23.0.1\nsha256=" + sha256Hex(newer) + "\n");

    // After another update a restore leaves that firmware's stock library alone.
    const std::string newest = fakeLibepaper(test::stockTable(), 3);
    test::writeFile(sim::path("/etc/os-release"), osRelease("3.24.0.1"));
    test::writeFile(sim::path(LIBEPAPER_PATH), newest);
    restoreOriginal(m_ssh);
    EXPECT_TRUE(live() == newest);
    EXPECT_FALSE(std::filesystem::exists(sim::path(BACKUP_PATH)));
    EXPECT_FALSE(std::filesystem::exists(sim::path(BACKUP_RECORD_PATH)));
}

TEST_F(LayoutPatcherOnMove, APatchedLibraryIsNeverTakenForStockAfterAnUpdate)
{
    // German on build 1; an update to build 2, then a switch to French that
    // left the saved copy and its record as they were (what the on-device
    // app of an earlier version did).
    switchTo("de");
    const std::string newer = fakeLibepaper(test::stockTable(), 2);
    test::writeFile(sim::path("/etc/os-release"), osRelease("3.23.0.1"));
    test::writeFile(sim::path(LIBEPAPER_PATH), patchBinary(newer, "fr"));

    switchTo("it");
    EXPECT_TRUE(live() == patchBinary(newer, "it"));
    EXPECT_TRUE(test::readFile(sim::path(BACKUP_PATH)) == newer);
    EXPECT_EQ(test::readFile(sim::path(BACKUP_RECORD_PATH)),
              "firmware=3.23.0.1\nsha256=" + sha256Hex(newer) + "\n");
    restoreOriginal(m_ssh);
    EXPECT_TRUE(live() == newer);
    EXPECT_TRUE(interfaceRunning());
}

TEST_F(LayoutPatcherOnMove, TheOlderPartitionBootedUnderANewerRecordIsReadRight)
{
    // German on build 1; the update to build 2 (with a switch there) went to
    // the other partition; the tablet then boots the first one again.
    switchTo("de");
    const std::string germanOnOlder = live();
    const std::string newer = fakeLibepaper(test::stockTable(), 2);
    test::writeFile(sim::path("/etc/os-release"), osRelease("3.23.0.1"));
    test::writeFile(sim::path(LIBEPAPER_PATH), newer);
    switchTo("fr");
    test::writeFile(sim::path("/etc/os-release"), osRelease("3.22.4.2"));
    test::writeFile(sim::path(LIBEPAPER_PATH), germanOnOlder);

    // Restoring takes neither the newer build's copy nor the German library for the stock one.
    restoreOriginal(m_ssh);
    EXPECT_TRUE(live() == m_stock);
    EXPECT_TRUE(interfaceRunning());

    test::writeFile(sim::path(LIBEPAPER_PATH), germanOnOlder);
    test::writeFile(sim::path(BACKUP_PATH), newer);
    switchTo("it");
    EXPECT_TRUE(live() == patchBinary(m_stock, "it"));
    EXPECT_TRUE(test::readFile(sim::path(BACKUP_PATH)) == m_stock);
    EXPECT_EQ(test::readFile(sim::path(BACKUP_RECORD_PATH)),
              "firmware=3.22.4.2\nsha256=" + sha256Hex(m_stock) + "\n");
}

TEST_F(LayoutPatcherOnMove, ATableNoLayoutMadeIsNeverTakenForStock)
{
    auto strangeTable = test::stockTable();
    strangeTable[5].unicode = 'x';
    const std::string strange = fakeLibepaper(strangeTable);
    test::writeFile(sim::path(LIBEPAPER_PATH), strange);
    try {
        switchTo("de");
        FAIL() << "switched from an unknown table";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("The Move's keyboard table is neither the stock one nor one of "
                                              "KeyFerry's layouts",
                                              0),
                  0u)
            << e.what();
    }
    EXPECT_TRUE(live() == strange);
    EXPECT_FALSE(std::filesystem::exists(sim::path(BACKUP_PATH)));
    const auto cmds = sim::commands();
    EXPECT_EQ(std::count(cmds.begin(), cmds.end(), "systemctl stop xochitl"), 0);

    // A stock copy of this very build is the stock library; one of another build is not.
    test::writeFile(sim::path(BACKUP_PATH), fakeLibepaper(test::stockTable(), 2));
    restoreOriginal(m_ssh);
    EXPECT_TRUE(live() == strange);
    test::writeFile(sim::path(BACKUP_PATH), m_stock);
    switchTo("it");
    EXPECT_TRUE(live() == patchBinary(m_stock, "it"));
}

TEST_F(LayoutPatcherOnMove, ALiveLibraryThatIsNotWholeIsRefusedAfterAnUpdate)
{
    switchTo("de");
    const std::string cutShort = fakeLibepaper(test::stockTable(), 2).substr(0, US_KEYMAP_OFFSET + 4096);
    test::writeFile(sim::path("/etc/os-release"), osRelease("3.23.0.1"));
    test::writeFile(sim::path(LIBEPAPER_PATH), cutShort);
    EXPECT_THROW(switchTo("fr"), std::runtime_error);
    EXPECT_TRUE(test::readFile(sim::path(BACKUP_PATH)) == m_stock);
    EXPECT_TRUE(live() == cutShort);
}

TEST_F(LayoutPatcherOnMove, ABackupFromAVersionWithoutARecordIsKeptWhenItIsOfThisBuild)
{
    // An earlier version kept the stock copy without a record; the live
    // library is patched.
    test::writeFile(sim::path(BACKUP_PATH), m_stock);
    test::writeFile(sim::path(LIBEPAPER_PATH), patchBinary(m_stock, "de"));
    EXPECT_EQ(switchTo("fr").at(1), "Patching for fr...");
    EXPECT_TRUE(test::readFile(sim::path(BACKUP_PATH)) == m_stock);
    EXPECT_TRUE(live() == patchBinary(m_stock, "fr"));
    EXPECT_TRUE(std::filesystem::exists(sim::path(BACKUP_RECORD_PATH)));
}

TEST_F(LayoutPatcherOnMove, ADamagedSavedCopyIsNeverInstalledAndGivesWayToTheStockLibrary)
{
    switchTo("de");
    auto damaged = test::readFile(sim::path(BACKUP_PATH));
    damaged.replace(US_KEYMAP_OFFSET, 64, 64, '\0');
    test::writeFile(sim::path(BACKUP_PATH), damaged);
    switchTo("fr");
    EXPECT_TRUE(live() == patchBinary(m_stock, "fr"));
    EXPECT_TRUE(test::readFile(sim::path(BACKUP_PATH)) == m_stock);

    test::writeFile(sim::path(BACKUP_PATH), damaged);
    restoreOriginal(m_ssh);
    EXPECT_TRUE(live() == m_stock);
    EXPECT_TRUE(interfaceRunning());
}

TEST_F(LayoutPatcherOnMove, CuttingTheLinkDuringTheUploadChangesNothingOnTheRoot)
{
    switchTo("de");
    const std::string before = live();
    const auto incoming = sim::path("/home/root/.keyferry/.libepaper.keyferry-new");
    const auto sessions = sim::sessionPids();
    ASSERT_FALSE(sessions.empty());
    std::atomic<bool> done = false;
    std::thread cutter([&] {
        // Cut as soon as the new library starts to arrive.
        while (!done && !std::filesystem::exists(incoming))
            std::this_thread::yield();
        if (!done)
            sim::killProcesses(sessions);
    });
    try {
        switchTo("fr");
        ADD_FAILURE() << "the switch went through";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()).rfind("The connection to the Move was lost.", 0), 0u) << e.what();
    }
    done = true;
    cutter.join();
    // The upload broke off before anything was stopped: no partial file on
    // the root, the interface never went down.
    EXPECT_FALSE(std::filesystem::exists(sim::path("/usr/lib/plugins/platforms/.libepaper.keyferry-new")));
    EXPECT_TRUE(live() == before);
    EXPECT_EQ(test::readFile(sim::path(LAYOUT_FILE)), "de");
    const auto cmds = sim::commands();
    EXPECT_EQ(std::count(cmds.begin(), cmds.end(), "systemctl stop xochitl"), 1); // the first switch's

    m_ssh.connect(sim::host(), sim::password());
    switchTo("fr");
    EXPECT_TRUE(live() == patchBinary(m_stock, "fr"));
    EXPECT_FALSE(std::filesystem::exists(incoming));
    EXPECT_TRUE(interfaceRunning());
}

TEST_F(LayoutPatcherOnMove, ALinkLostWhileTheInterfaceIsDownHealsOnTheTablet)
{
    // Learn where the read-write remount falls in a second switch, then cut
    // the link just before it: the interface is stopped, nobody will start it.
    switchTo("de");
    sim::clearCommands();
    switchTo("fr");
    const int rw = positionOf("mount -o remount,rw /");
    ASSERT_GT(rw, positionOf("systemctl stop xochitl"));

    sim::clearCommands();
    sim::cutAtCommand(rw);
    EXPECT_THROW(switchTo("it"), std::exception);
    sim::cutAtCommand(0);
    EXPECT_TRUE(recoversByItself());
    EXPECT_TRUE(live() == patchBinary(m_stock, "fr"));
    EXPECT_EQ(test::readFile(sim::path(LAYOUT_FILE)), "fr");

    m_ssh.connect(sim::host(), sim::password());
    switchTo("it");
    EXPECT_TRUE(live() == patchBinary(m_stock, "it"));
}

TEST_F(LayoutPatcherOnMove, AnInterfaceThatDoesNotStartIsNeverReportedApplied)
{
    switchTo("de");
    sim::setState("systemctl", "fail-start/xochitl.service", "");
    std::vector<std::string> messages;
    EXPECT_THROW(applyLayout(m_ssh, "fr", [&](const std::string& m) { messages.push_back(m); }),
                 std::runtime_error);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "Layout applied"), 0);
    EXPECT_TRUE(truth().rootReadOnly);
}

TEST_F(LayoutPatcherOnMove, ATabletWithoutRoomIsLeftAloneBeforeAnythingStops)
{
    switchTo("de");
    const std::string before = live();
    sim::clearCommands();
    sim::setState("df", "available-kb", "1500");
    try {
        switchTo("fr");
        FAIL() << "switched without room";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Not enough free space on the Move"), std::string::npos)
            << e.what();
    }
    const auto cmds = sim::commands();
    EXPECT_EQ(std::count(cmds.begin(), cmds.end(), "systemctl stop xochitl"), 0);
    EXPECT_TRUE(live() == before);
    EXPECT_TRUE(interfaceRunning());
}

TEST_F(LayoutPatcherOnMove, ASwitchAndARestoreNeverInterleave)
{
    switchTo("de");
    SSHClient other{config::knownHostsFile()};
    other.connect(sim::host(), sim::password());
    for (int round = 0; round < 3; ++round) {
        auto restoring = std::async(std::launch::async, [&] { restoreOriginal(other); });
        switchTo("it");
        restoring.get();
        // Either order leaves one of the two whole states.
        const bool stockState = live() == m_stock && !std::filesystem::exists(sim::path(BACKUP_PATH));
        const bool switchedState = live() == patchBinary(m_stock, "it") &&
                                   test::readFile(sim::path(BACKUP_PATH)) == m_stock &&
                                   test::readFile(sim::path(LAYOUT_FILE)) == "it";
        EXPECT_TRUE(stockState || switchedState) << round;
    }
}

} // namespace
} // namespace keyferry
