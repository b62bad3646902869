#include "host/config.h"
#include "language/backup_record.h"
#include "language/keymap_record.h"
#include "language/language_lock.h"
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
#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <set>
#include <thread>

namespace keyferry {
namespace {

namespace sim = test::sim;
using test::entryAt;
using test::fakeLibepaper;
using test::TableEntry;

// Qt's codes for dead keys; the cases below also use the neighbouring values 0x01001251,
// 0x01001253 and 0x01001257 as plain numbers.
constexpr uint32_t DEAD_GRAVE = 0x01001250, DEAD_CIRCUMFLEX = 0x01001252;

// --- Patching in memory ----------------------------------------------------------

struct PatchCase {
    // Becomes the last part of the test's name through the generator at the end of the suite, so
    // it must be unique and hold only letters, digits and underscores, as GoogleTest demands.
    const char* name;
    std::vector<TableEntry> entries; // first entries of the table
    const char* layout;
    std::vector<TableEntry> expected; // the same entries after patching
};

// Each case builds a table from a few entries, patches it once and compares twice: the listed
// entries field by field, then the whole file byte by byte.
class PatchBinary : public testing::TestWithParam<PatchCase> {};

TEST_P(PatchBinary, PatchesTheRightEntriesAndNothingElse)
{
    const auto& c = GetParam();
    const std::string before = fakeLibepaper(test::tableWith(c.entries));
    const std::string after = patchBinary(before, c.layout);
    // Fatal, because the byte loop below uses positions in the patched file to index the original.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i)
        EXPECT_EQ(entryAt(after, i), c.expected[i]) << "entry " << i;

    // Only the character, Qt key code and dead-key fields of table entries may change.
    for (std::size_t i = 0; i < after.size(); ++i) {
        // For bytes before the table the subtraction in the next line wraps around, which does no
        // harm because the result counts only together with inTable.
        const bool inTable = i >= US_KEYMAP_OFFSET && i < US_KEYMAP_OFFSET + ENTRY_SIZE * ENTRY_COUNT;
        const std::size_t field = (i - US_KEYMAP_OFFSET) % ENTRY_SIZE;
        // Bytes 2 to 7, 10 and 11 of an entry may differ. Byte 9 with the flags or the reserved
        // byte 12 may not, and neither may anything outside the table.
        const bool writable = inTable && ((field >= 2 && field < 8) || field == 10 || field == 11);
        if (!writable && after[i] != before[i])
            FAIL() << "byte " << i << " changed";
    }
}

// Entries list keycode, character, Qt code, modifier byte, a value that patches leave alone, and
// the dead-key mark. The entry with a key's lowest modifier byte takes the plain character, the
// next one the shifted: with bytes 0, 0 and 0 for a, b and c, French writes q and Q and leaves c.
// A dead entry given a normal character loses its mark and takes the upper-case letter as Qt code,
// so ü and Ü both get 0xDC. A normal entry keeps its Qt code: ö replaces the semicolon, whose code
// stays.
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
    // Qt takes the handler as a plain function pointer, so the lambda cannot capture anything; a
    // static list is within its reach without that. It outlives the test and is therefore cleared
    // at the start, in case the test is repeated.
    static QStringList messages;
    messages.clear();
    const auto previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            messages << QString::number(type) + QLatin1Char(' ') + text;
        });
    // Only keycode 30 exists: every other key of the layout is missing.
    const std::string after = patchBinary(fakeLibepaper(test::tableWith({{30, 'a', 'A', 0, 2, 0}})), "fr");
    // Put back before the first check, so that the handler does not stay in force for later tests.
    qInstallMessageHandler(previous);
    EXPECT_EQ(entryAt(after, 0).unicode, 'q');
    // The message type stands in front as a number, so the right text logged at the wrong level
    // does not match.
    EXPECT_TRUE(messages.contains(QString::number(QtWarningMsg) +
                                  QStringLiteral(" No entries found for keycode 16")));
    EXPECT_TRUE(
        messages.contains(QString::number(QtInfoMsg) + QStringLiteral(" Patched 1 entries for layout 'fr'")));
}

TEST(PatchBinaryErrors, UnknownLayoutsAndShortFilesAreRefused)
{
    EXPECT_THROW(patchBinary(fakeLibepaper(), "xx"), std::invalid_argument);
    // This library ends 100 bytes into its table. That is an error of the file and gives
    // runtime_error, while an unknown layout key is an error of the caller and gives
    // invalid_argument.
    EXPECT_THROW(patchBinary(std::string(US_KEYMAP_OFFSET + 100, '\0'), "de"), std::runtime_error);
}

// keymapTableProblem answers with an empty text for a table it accepts. That has to hold for stock
// and patched libraries alike, because a switch can start from either.
TEST(KeymapTableCheck, KnowsTheTableInEveryStateAndNothingElse)
{
    for (const unsigned seed : test::roadSeeds()) {
        const std::string stock = test::stockLibrary(1, seed);
        EXPECT_EQ(keymapTableProblem(stock), "") << seed;
        for (const auto& entry : layouts::layouts())
            EXPECT_EQ(keymapTableProblem(patchBinary(stock, entry.key)), "") << seed << " " << entry.key;
        EXPECT_EQ(keymapTableProblem(test::stockLibrary(2, seed)), "") << seed;
    }
    const std::string stock = fakeLibepaper();
    EXPECT_NE(keymapTableProblem(test::otherBuildLibepaper()), "");
    // Leaves 1000 of the table's 3376 bytes.
    EXPECT_NE(keymapTableProblem(stock.substr(0, US_KEYMAP_OFFSET + 1000)), "");
    EXPECT_NE(keymapTableProblem(""), "");
    // A wrong Qt code on a single letter key is enough for a refusal. A normal character written
    // over a normal entry leaves the Qt code alone, so these codes can still be checked on a
    // patched table.
    auto noLetters = test::stockTable();
    for (auto& e : noLetters)
        if (e.keycode == 50)
            e.qtcode = 'X';
    EXPECT_NE(keymapTableProblem(fakeLibepaper(noLetters)), "");
}

// --- What a table is ---------------------------------------------------------------

TEST(KeymapIdentity, EveryFirmwaresTableIsStockAndEachPatchCarriesItsLayoutAlone)
{
    // No record is involved here: the table alone has to tell which layout it carries, for each
    // seed, build and layout.
    for (const unsigned seed : test::roadSeeds()) {
        for (const unsigned build : {1u, 2u}) {
            const std::string stock = test::stockLibrary(build, seed);
            const std::string where = "seed " + std::to_string(seed) + ", build " + std::to_string(build);
            EXPECT_TRUE(identifyLibraryTable(stock).isStock()) << where;
            // name takes the key the caller would like to hear; for a stock table it makes no
            // difference.
            EXPECT_EQ(identifyLibraryTable(stock).name("de"), "stock") << where;
            for (const auto& entry : layouts::layouts()) {
                const std::string patched = patchBinary(stock, entry.key);
                // An empty answer means that the patch kept to the rules for this layout, which is
                // checked apart from the identification below.
                EXPECT_EQ(test::patchDeviation(stock, patched, entry.key), "") << where;
                const KeymapIdentity identity = identifyLibraryTable(patched);
                EXPECT_EQ(identity.kind, KeymapIdentity::Kind::Layout) << where << " " << entry.key;
                // A Swedish table matches both sv and fi, and name answers with the one of them
                // that was asked for.
                EXPECT_EQ(identity.name(entry.key), entry.key) << where;
                // Layouts that write the same fields (Swedish and Finnish) are one answer.
                const bool nordic = entry.key == "sv" || entry.key == "fi";
                const std::vector<std::string> expected =
                    nordic ? std::vector<std::string>{"sv", "fi"} : std::vector<std::string>{entry.key};
                EXPECT_EQ(identity.layoutKeys, expected) << where;
            }
        }
    }
}

TEST(KeymapIdentity, OnlyTheFieldsAPatchWritesAreCompared)
{
    const std::string stock = fakeLibepaper();
    const std::string german = patchBinary(stock, "de");
    // Keycode 30 is A; its plain entry is the table's first of that key with
    // the lowest modifier byte.
    std::size_t plainA = ENTRY_COUNT;
    // ENTRY_COUNT stands for "not found yet". The strict comparison keeps the earlier of two
    // entries with equal modifier bytes, which is also how patchBinary chooses.
    for (std::size_t i = 0; i < ENTRY_COUNT; ++i) {
        const auto e = entryAt(german, i);
        if (e.keycode == 30 && (plainA == ENTRY_COUNT || e.modifiers < entryAt(german, plainA).modifiers))
            plainA = i;
    }
    // If the key were missing, the edits below would land just past the end of the table.
    ASSERT_LT(plainA, ENTRY_COUNT);
    const std::size_t at = US_KEYMAP_OFFSET + ENTRY_SIZE * plainA;

    std::string reservedChanged = german;
    // XOR with a value other than zero changes the byte whatever it held, so the case cannot pass
    // for want of a change.
    reservedChanged[at + 12] = static_cast<char>(reservedChanged[at + 12] ^ 0x5A);
    std::string flagsChanged = german;
    flagsChanged[at + 9] = static_cast<char>(flagsChanged[at + 9] ^ 0x10);
    std::string characterChanged = german;
    // German has an a on this key, so a z cannot be what the patch wrote.
    characterChanged[at + 2] = 'z';
    // The flag says whether the library still counts as German. German over Canadian French does
    // as well, since the later patch writes its own values into the fields that are compared.
    const std::pair<const char*, std::pair<std::string, bool>> cases[] = {
        {"reserved bytes", {reservedChanged, true}},
        {"flags", {flagsChanged, true}},
        {"a character the patch writes", {characterChanged, false}},
        {"a patch over another", {patchBinary(patchBinary(stock, "fr_ca"), "de"), true}},
    };
    for (const auto& [name, library] : cases)
        EXPECT_EQ(identifyLibraryTable(library.first).carries("de"), library.second) << name;
    // With one written character off no layout matches, and the answer is stock. So isStock alone
    // does not prove that the firmware made the table; for libraries KeyFerry installed, the
    // digests in the keymap record cover that case.
    EXPECT_TRUE(identifyLibraryTable(characterChanged).isStock());
    // A US patch is no firmware table: it has brackets where the firmware has dead keys.
    EXPECT_FALSE(identifyLibraryTable(patchBinary(stock, "us")).isStock());
}

TEST(KeymapIdentity, TheTableIsReadFromTheTabletsOwnDump)
{
    // 9483 blocks of 16 bytes put the start at byte 151728, and 211 blocks make 3376 bytes, so the
    // table crosses the link without the rest of the library. The -v matters: without it od prints
    // a star for repeated lines, and their bytes could not be read back.
    EXPECT_EQ(
        tableDumpCommand(LIBEPAPER_PATH),
        "dd if=/usr/lib/plugins/platforms/libepaper.so bs=16 skip=9483 count=211 2>/dev/null | od -An -v "
        "-tx1");
    // What od prints, run here on the table: GNU's and BusyBox's.
    const std::string library = test::stockLibrary(1, 3);
    const std::string table(keymapTableOf(library));
    const auto file = std::filesystem::temp_directory_path() / "keyferry-table-dump";
    test::writeFile(file, library);
    // The two programs may space and break their lines differently, so the bytes read back are
    // compared and not the text.
    for (const std::string od : {"od", "busybox od"}) {
        const std::string dump =
            test::sim::capture("dd if='" + test::sim::unixPath(file) +
                               "' bs=16 skip=9483 count=211 2>/dev/null | " + od + " -An -v -tx1");
        const auto read = tableFromDump(dump);
        ASSERT_TRUE(read) << od;
        EXPECT_TRUE(*read == table) << od;
        // Half a dump, such as a broken link could leave, and a dump with one byte too many are
        // both refused: the table has to be complete and nothing may follow it.
        EXPECT_FALSE(tableFromDump(dump.substr(0, dump.size() / 2))) << od;
        EXPECT_FALSE(tableFromDump(dump + " 00\n")) << od;
    }
    std::filesystem::remove(file);
    // The third text has the 6752 digits of a full table but no spaces between the bytes. The last
    // is as long as a spaced dump, 3376 times 3 characters, but begins with a pair that is not hex
    // and holds nothing else.
    for (const std::string& junk : {std::string(), std::string("od: not found\n"), std::string(6752, '0'),
                                    std::string(" 0g") + std::string(3375 * 3, ' ')})
        EXPECT_FALSE(tableFromDump(junk)) << junk.substr(0, 20);
}

TEST(KeymapIdentity, ADigestIsReadOnlyWhenItIsOne)
{
    const std::string digest = sha256Hex("KeyFerry");
    // Two spaces and a dash are what sha256sum prints after the digest of its standard input.
    EXPECT_EQ(sha256FromOutput(digest + "  -\n"), digest);
    std::string upper = digest;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return static_cast<char>(std::toupper(c)); });
    // Upper-case digits are accepted but returned in lower case, so that digests can be compared
    // as text.
    EXPECT_EQ(sha256FromOutput(upper + "\n"), digest);
    // 63 digits, 65 digits, an error message, a very long run of hex digits and a wrong last digit
    // all give an empty text. Nothing is cut down to 64 characters to make it fit.
    for (const std::string& junk :
         {std::string(), digest.substr(1), digest + "0", std::string("sha256sum: not found\n"),
          std::string(60000, 'a'), digest.substr(0, 63) + "g  -"})
        EXPECT_EQ(sha256FromOutput(junk), "") << junk.substr(0, 70);
}

// --- The keymap record ----------------------------------------------------------------

TEST(KeymapRecordFormat, ReadsBackWhatItWritesAndLeavesOutWhatItCannotRead)
{
    const std::string stock = fakeLibepaper();
    // In order: the digest that names the build, the digest of the whole stock library, and the
    // raw bytes of its table. The library itself is not stored.
    const StockTable kept{buildDigest(stock), sha256Hex(stock), std::string(keymapTableOf(stock))};
    // The last digest is that of the stock library the patched one was made from, and it links an
    // install to its kept table.
    const InstalledLibrary installed{sha256Hex(patchBinary(stock, "de")), "de", sha256Hex(stock)};
    KeymapRecord record;
    record.keepStock(kept);
    record.recordInstalled(installed);
    const std::string text = formatKeymapRecord(record);
    EXPECT_EQ(text.substr(0, 19), "keyferry-keymaps 1\n");
    EXPECT_EQ(parseKeymapRecord(text), record);

    // The header takes 19 characters with its newline, so the stock line runs from position 19 to
    // the next newline, and what follows it is the installed line.
    const std::string stockLine = text.substr(19, text.find('\n', 19) + 1 - 19);
    const std::string installedLine = text.substr(19 + stockLine.size());
    std::string badTable = stockLine;
    badTable[200] = 'G';
    // Taking three characters off the stock line removes its newline and the last two hex digits,
    // which leaves the table one byte short.
    const std::pair<const char*, std::string> damaged[] = {
        {"a line cut short", text.substr(0, text.size() - 1)},
        {"an unknown layout",
         stockLine + "installed " + installed.digest + " xx " + installed.stockDigest + "\n"},
        {"a table not in hex", badTable + installedLine},
        {"a table too short", stockLine.substr(0, stockLine.size() - 3) + "\n" + installedLine},
        {"upper-case digits",
         stockLine + "installed " + std::string(64, 'A') + " de " + installed.stockDigest + "\n"},
        {"carriage returns", stockLine.substr(0, stockLine.size() - 1) + "\r\n" + installedLine},
    };
    for (const auto& [name, bad] : damaged) {
        const KeymapRecord read = parseKeymapRecord(bad);
        // Damage must show in the result, yet an entry that is still read has to equal the
        // original: a line is dropped or read in full, not half right.
        EXPECT_NE(read, record) << name;
        // The lines that are whole stay.
        EXPECT_TRUE(read.stock.empty() || read.stock.front() == kept) << name;
        EXPECT_TRUE(read.installed.empty() || read.installed.front() == installed) << name;
    }
    EXPECT_TRUE(parseKeymapRecord("").empty());
    // A long line that is no entry is passed over without an exception.
    EXPECT_TRUE(parseKeymapRecord(std::string(100000, 'x') + "\n").empty());
}

TEST(KeymapRecordFormat, AKeptTableServesOnlyItsOwnBuild)
{
    const std::string one = test::stockLibrary(1), two = test::stockLibrary(2);
    KeymapRecord record;
    // The record holds only the table and two digests, so stockLibraryFor has to take all other
    // bytes from the library it is given. That works with any layout on it, because patching
    // changes nothing outside the table.
    record.keepStock({buildDigest(one), sha256Hex(one), std::string(keymapTableOf(one))});
    for (const auto& entry : layouts::layouts())
        EXPECT_EQ(record.stockLibraryFor(patchBinary(one, entry.key)), one) << entry.key;
    // Another build, stock or patched, and a library that ends before its table get no answer,
    // rather than one build's table inside another build's library.
    EXPECT_FALSE(record.stockLibraryFor(two));
    EXPECT_FALSE(record.stockLibraryFor(patchBinary(two, "de")));
    EXPECT_FALSE(record.stockLibraryFor(one.substr(0, 100)));
    // A table that does not give back the recorded stock library serves nothing.
    KeymapRecord wrong = record;
    // One flipped bit in the kept table is enough: the library rebuilt with it would not have the
    // recorded digest, so it is held back.
    wrong.stock.front().table[5] = static_cast<char>(wrong.stock.front().table[5] ^ 1);
    EXPECT_FALSE(wrong.stockLibraryFor(one));
}

TEST(KeymapRecordFormat, KeepsAFewInstallsPerStockLibraryAndForgetsABuildWhole)
{
    const std::string one = test::stockLibrary(1), two = test::stockLibrary(2);
    KeymapRecord record;
    record.keepStock({buildDigest(one), sha256Hex(one), std::string(keymapTableOf(one))});
    record.keepStock({buildDigest(two), sha256Hex(two), std::string(keymapTableOf(two))});
    record.recordInstalled({sha256Hex(patchBinary(two, "it")), "it", sha256Hex(two)});
    // Four installs are kept for each stock library. After de, fr, es, it and ru the first de is
    // gone; the second de then pushes out fr and leaves es, it, ru and de. Together with the
    // Italian install of the other build that makes five.
    for (const char* key : {"de", "fr", "es", "it", "ru", "de"})
        record.recordInstalled({sha256Hex(patchBinary(one, key)), key, sha256Hex(one)});
    ASSERT_EQ(record.installed.size(), 5u);
    EXPECT_EQ(record.installed.front().layoutKey, "it"); // the other build's stays
    EXPECT_EQ(record.installed.back().layoutKey, "de");
    EXPECT_FALSE(record.installedAs(sha256Hex(patchBinary(one, "fr"))));
    EXPECT_TRUE(record.installedAs(sha256Hex(patchBinary(one, "de"))));

    // Takes the build's stock table and its four installs together, which leaves one of each for
    // the other build. An install without its stock table could not be restored from.
    record.forgetBuild(buildDigest(one));
    EXPECT_EQ(record.stock.size(), 1u);
    EXPECT_EQ(record.installed.size(), 1u);
    EXPECT_TRUE(record.stockLibraryFor(two));
    record.forgetBuild(buildDigest(two));
    EXPECT_TRUE(record.empty());
}

// A record holding more installs of one stock library than are kept loses
// the oldest, however many there are.
TEST(KeymapRecordFormat, AnOverfullRecordKeepsTheNewestInstalls)
{
    const std::string stock = sha256Hex("stock");
    KeymapRecord record;
    // Filled directly, so the limit that recordInstalled keeps is not applied yet.
    for (int i = 0; i < 7; ++i)
        record.installed.push_back({sha256Hex("install " + std::to_string(i)), "de", stock});
    record.recordInstalled({sha256Hex("newest"), "fr", stock});
    // Seven installs and the new one make eight. The oldest four, 0 to 3, go in one step, not just
    // one for the one added.
    ASSERT_EQ(record.installed.size(), 4u);
    EXPECT_EQ(record.installed.front().digest, sha256Hex("install 4"));
    EXPECT_EQ(record.installed.back().layoutKey, "fr");
}

// --- The record of earlier versions ------------------------------------------------------

TEST(BackupRecordFormat, OnlyARecordAsWrittenIsRead)
{
    const std::string digest = sha256Hex("KeyFerry");
    const std::string written = "firmware=3.22.4.2\nsha256=" + digest + "\n";
    // Two lines in this order, each ended by a newline. The version may be empty, as the next
    // check shows; the digest may not.
    EXPECT_EQ(parseBackupRecord(written), (BackupRecord{"3.22.4.2", digest}));
    EXPECT_EQ(parseBackupRecord("firmware=\nsha256=" + digest + "\n"), (BackupRecord{"", digest}));
    // Refused are a missing last newline, swapped lines, carriage returns, a digest of 63 digits,
    // an extra empty line, a space in the version, versions of 65 and of 60000 characters, and an
    // empty text.
    for (const std::string& text :
         {"firmware=3.22.4.2\nsha256=" + digest, "sha256=" + digest + "\nfirmware=3.22.4.2\n",
          "firmware=3.22.4.2\r\nsha256=" + digest + "\r\n",
          "firmware=3.22.4.2\nsha256=" + digest.substr(1) + "\n",
          "firmware=3.22.4.2\nsha256=" + digest + "\n\n", "firmware=3.22 4.2\nsha256=" + digest + "\n",
          "firmware=" + std::string(65, '9') + "\nsha256=" + digest + "\n",
          "firmware=" + std::string(60000, '9') + "\nsha256=" + digest + "\n", std::string()})
        EXPECT_FALSE(parseBackupRecord(text)) << text.substr(0, 70);
}

// --- On the simulated Move ---------------------------------------------------------

std::string osRelease(const std::string& firmware)
{
    // Only IMG_VERSION follows the argument; VERSION_ID is the same for every firmware used here.
    return "ID=codex\nVERSION_ID=4.0.1055\nIMG_VERSION=\"" + firmware + "\"\n";
}

bool onTablet(const std::string& path)
{
    // Looks at the simulated tablet's files directly, so it works without a connection and sends
    // no command that a test would count.
    return std::filesystem::exists(sim::path(path));
}

KeymapRecord recordOnTablet()
{
    // Tests also put a directory or a named pipe at this path, and opening the pipe for reading
    // would block. Anything but a regular file therefore reads as an empty record, just like a
    // missing one.
    return std::filesystem::is_regular_file(sim::path(KEYMAP_RECORD_PATH))
               ? parseKeymapRecord(test::readFile(sim::path(KEYMAP_RECORD_PATH)))
               : KeymapRecord{};
}

// What an earlier version left on a tablet it switched: the whole stock
// library in its folder, with the record of it that its later releases wrote.
void placeEarlierCopy(const std::string& stock, bool withRecord = true)
{
    std::filesystem::create_directories(sim::path(SCRIPT_DIR));
    test::writeFile(sim::path(BACKUP_PATH), stock);
    if (withRecord)
        test::writeFile(sim::path(BACKUP_RECORD_PATH),
                        "firmware=3.22.4.2\nsha256=" + sha256Hex(stock) + "\n");
}

class LayoutPatcherOnMove : public testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_SIM();
        {
            const sim::WritableSystem writable;
            test::writeFile(sim::path(LIBEPAPER_PATH), m_stock);
            test::writeFile(sim::path("/etc/os-release"), osRelease("3.22.4.2"));
            for (const char* stale : {BACKUP_PATH, BACKUP_RECORD_PATH, KEYMAP_RECORD_PATH, LAYOUT_FILE,
                                      "/usr/lib/plugins/platforms/.libepaper.keyferry-new"})
                std::filesystem::remove(sim::path(stale));
        }
        m_ssh.connect(sim::host(), sim::password());
        m_ssh.exec(START_INTERFACE);
        sim::clearCommands();
    }

    void TearDown() override
    {
        if (!sim::available())
            return;
        sim::cutAtCommand(0);
        sim::clearState("df", "available-kb");
        sim::clearState("systemctl", "fail-start/xochitl.service");
        sim::putSystemFile("/etc/os-release", osRelease("3.22.4.2"));
    }

    // What a fresh login finds on the tablet.
    TabletTruth truth()
    {
        // Opens a connection of its own, because m_ssh may have been cut by the test.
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
                return t.interfaceActive && t.interfaceCurrent && t.rootReadOnly;
            },
            RETURN_BOUND + 60, sim::TABLET_POLL);
    }

    // The position (1-based) of a command in what the tablet received.
    static int positionOf(const std::string& cmd)
    {
        const auto cmds = sim::steps();
        const auto it = std::find(cmds.begin(), cmds.end(), cmd);
        return it == cmds.end() ? 0 : static_cast<int>(it - cmds.begin()) + 1;
    }

    // How often the interface was taken down.
    static int stops()
    {
        const auto cmds = sim::steps();
        return static_cast<int>(std::count_if(cmds.begin(), cmds.end(), [](const std::string& c) {
            return c == "systemctl stop xochitl" || c == RESTART_INTERFACE;
        }));
    }

    std::string live() const { return test::readFile(sim::path(LIBEPAPER_PATH)); }
    // Unlike live(), this needs a working m_ssh. is-active exits with 0 when the unit is running.
    bool interfaceRunning() { return m_ssh.exec("systemctl is-active xochitl", 5).exitCode == 0; }

    std::vector<StatusCode> switchTo(const std::string& key)
    {
        // The steps reach the caller only if applyLayout returns. An exception loses them, so a
        // test that needs the steps of a failed switch calls applyLayout itself.
        std::vector<StatusCode> steps;
        applyLayout(m_ssh, key, [&](const Status& status) { steps.push_back(status.code); });
        return steps;
    }

    // Switching must fail with this code (and these arguments), changing nothing.
    void expectRefusal(const std::function<void()>& operation, FailureCode code,
                       const std::vector<std::string>& args = {})
    {
        // Compared with what the test had set up, not with stock: many refusals start from a
        // patched library.
        const std::string before = live();
        const KeymapRecord record = recordOnTablet();
        const bool layoutFile = onTablet(LAYOUT_FILE);
        // From here on stops() counts this operation alone.
        sim::clearCommands();
        try {
            operation();
            // Not fatal, so the state of the tablet is still compared when an operation wrongly
            // succeeds.
            ADD_FAILURE() << "it went through";
        } catch (const DeviceError& e) {
            EXPECT_EQ(e.code(), code) << e.what();
            EXPECT_EQ(e.failure().args, args) << e.what();
        }
        EXPECT_TRUE(live() == before);
        EXPECT_EQ(recordOnTablet(), record);
        EXPECT_EQ(onTablet(LAYOUT_FILE), layoutFile);
        EXPECT_EQ(stops(), 0);
        EXPECT_TRUE(interfaceRunning());
    }

    const std::string m_stock = test::stockLibrary(1);
    // Declared before m_ssh, so the temporary home exists when the known-hosts path is asked for,
    // and it outlives the connection.
    test::TempHome m_home;
    SSHClient m_ssh{config::knownHostsFile()};
};

TEST_F(LayoutPatcherOnMove, TheFirstSwitchKeepsTheStockTablePatchesAndRestartsTheInterface)
{
    using enum StatusCode;
    EXPECT_EQ(switchTo("de"),
              (std::vector{ReadingLibrary, KeepingStockTable, Patching, RestartingDisplay, LayoutApplied}));
    EXPECT_TRUE(live() == patchBinary(m_stock, "de"));
    EXPECT_EQ(recordOnTablet().stockLibraryFor(live()), m_stock);
    EXPECT_TRUE(recordOnTablet().installedAs(sha256Hex(live())));
    EXPECT_EQ(test::readFile(sim::path(LAYOUT_FILE)), "de");
    EXPECT_TRUE(interfaceRunning());

    // The library is copied beside the live one, checked and renamed over it
    // with the root writable and the interface still running; the screen is
    // dark only while the interface restarts, which it does before / is made
    // read-only again (the kernel refuses while the old library is mapped).
    const auto cmds = sim::steps();
    const auto at = [&](const std::string& start) {
        return std::find_if(cmds.begin(), cmds.end(),
                            [&](const std::string& c) { return c.starts_with(start); }) -
               cmds.begin();
    };
    const std::vector<std::ptrdiff_t> order = {
        at("mount -o remount,rw /"), at("cp /home/root/.keyferry/.libepaper"),
        at("mv -f /usr/lib/plugins/platforms/"), at(RESTART_INTERFACE), at("mount -o remount,ro /")};
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        EXPECT_EQ(order[i] + 1, order[i + 1]) << "step " << i;
    EXPECT_FALSE(onTablet("/usr/lib/plugins/platforms/.libepaper.keyferry-new"));

    // The same language again has nothing to install: the screen stays on.
    sim::clearCommands();
    EXPECT_EQ(switchTo("de"), (std::vector{ReadingLibrary, Patching, LayoutApplied}));
    EXPECT_EQ(stops(), 0);
}

TEST_F(LayoutPatcherOnMove, RestoringWithNothingKeptOnlyLooks)
{
    restoreOriginal(m_ssh);
    // Besides taking and letting go of the language lock.
    auto cmds = sim::commands();
    std::erase_if(cmds, [](const std::string& c) {
        return c.starts_with("L=") && std::string_view(c).substr(2).starts_with(LANGUAGE_LOCK_PATH);
    });
    EXPECT_EQ(cmds,
              (std::vector<std::string>{
                  "test -e /home/root/.keyferry-keymaps || test -f /home/root/.keyferry/libepaper.so.orig",
                  tableDumpCommand(LIBEPAPER_PATH)}));
    EXPECT_TRUE(live() == m_stock);

    // A library that holds a layout all the same is never reported restored.
    sim::putSystemFile(LIBEPAPER_PATH, patchBinary(m_stock, "fr"));
    expectRefusal([&] { restoreOriginal(m_ssh); }, FailureCode::NoStockCopy, {"fr"});
}

TEST_F(LayoutPatcherOnMove, ALibraryWithoutItsTableIsRefusedAndNothingChanges)
{
    for (const auto& library : {test::otherBuildLibepaper(), m_stock.substr(0, US_KEYMAP_OFFSET + 4096)}) {
        sim::putSystemFile(LIBEPAPER_PATH, library);
        expectRefusal([&] { switchTo("de"); }, FailureCode::FirmwareNotSupported);
        EXPECT_FALSE(onTablet(KEYMAP_RECORD_PATH));
    }
}

TEST_F(LayoutPatcherOnMove, APatchedLibraryWithoutItsStockTableIsRefused)
{
    // German on a build whose stock table was never kept (the record lost, or
    // an earlier version's copy of another build only).
    sim::putSystemFile(LIBEPAPER_PATH, patchBinary(m_stock, "de"));
    placeEarlierCopy(test::stockLibrary(2));
    expectRefusal([&] { switchTo("fr"); }, FailureCode::NoStockCopy, {"de"});
    expectRefusal([&] { restoreOriginal(m_ssh); }, FailureCode::NoStockCopy, {"de"});
    EXPECT_TRUE(test::readFile(sim::path(BACKUP_PATH)) == test::stockLibrary(2));

    // A library KeyFerry installed is known as such whatever its table holds.
    std::string odd = patchBinary(m_stock, "de");
    odd[US_KEYMAP_OFFSET + 2] = static_cast<char>(odd[US_KEYMAP_OFFSET + 2] ^ 1);
    KeymapRecord record;
    record.recordInstalled({sha256Hex(odd), "it", sha256Hex(m_stock)});
    test::writeFile(sim::path(KEYMAP_RECORD_PATH), formatKeymapRecord(record));
    sim::putSystemFile(LIBEPAPER_PATH, odd);
    expectRefusal([&] { switchTo("fr"); }, FailureCode::NoStockCopy, {"it"});
}

TEST_F(LayoutPatcherOnMove, ARecordThatCannotBeReadStopsEverything)
{
    switchTo("de");
    const std::string german = live();
    std::filesystem::remove(sim::path(KEYMAP_RECORD_PATH));
    // A directory in the file's place exists but cannot be read as a record. This is kept apart
    // from having no record: going on as if there were none would give up the stock tables it may
    // hold.
    std::filesystem::create_directory(sim::path(KEYMAP_RECORD_PATH));
    expectRefusal([&] { switchTo("fr"); }, FailureCode::RecordUnreadable);
    expectRefusal([&] { restoreOriginal(m_ssh); }, FailureCode::RecordUnreadable);
    std::filesystem::remove(sim::path(KEYMAP_RECORD_PATH));
}

TEST_F(LayoutPatcherOnMove, CuttingTheLinkDuringTheUploadChangesNothingOnTheRoot)
{
    switchTo("de");
    const std::string before = live();
    // The upload lands here in the home folder first; the root file system is not touched until
    // the file has arrived.
    const auto incoming = sim::path("/home/root/.keyferry/.libepaper.keyferry-new");
    const auto sessions = sim::sessionPids();
    // Checked before the thread starts, because leaving the test with a joinable thread would end
    // the whole program.
    ASSERT_FALSE(sessions.empty());
    std::atomic<bool> done = false;
    std::thread cutter([&] {
        // Cut as soon as the new library starts to arrive.
        while (!done && !std::filesystem::exists(incoming))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // If done is set, the switch ended before the file was seen, and the sessions are left
        // alone.
        if (!done)
            sim::killProcesses(sessions);
    });
    try {
        switchTo("fr");
        ADD_FAILURE() << "the switch went through";
    } catch (const DeviceError& e) {
        EXPECT_EQ(e.code(), FailureCode::LinkLost) << e.what();
    }
    // Has to come before join: if the file never appeared, the thread would go on polling and join
    // would not return.
    done = true;
    cutter.join();
    // The upload broke off before anything was stopped: no partial file on
    // the root, the interface never went down.
    EXPECT_FALSE(onTablet("/usr/lib/plugins/platforms/.libepaper.keyferry-new"));
    EXPECT_TRUE(live() == before);
    EXPECT_EQ(test::readFile(sim::path(LAYOUT_FILE)), "de");
    EXPECT_EQ(stops(), 1); // the first switch's

    m_ssh.connect(sim::host(), sim::password());
    switchTo("fr");
    EXPECT_TRUE(live() == patchBinary(m_stock, "fr"));
    // The part that arrived before the cut does not stay behind once a switch has gone through.
    EXPECT_FALSE(std::filesystem::exists(incoming));
    EXPECT_TRUE(interfaceRunning());
}

TEST_F(LayoutPatcherOnMove, ALinkLostWhileTheInterfaceIsDownHealsOnTheTablet)
{
    // The interface does not come back from the switch's restart, and the
    // link drops before anything else is tried: nobody but the tablet will
    // start it again.
    switchTo("de");
    // Only the switch's own start fails: the guard's, which may come at any
    // moment after it on a loaded machine, succeeds.
    sim::setState("systemctl", "fail-start/xochitl.service", "1");
    EXPECT_THROW(switchTo("it"), std::exception);
    sim::cutSessions();
    EXPECT_TRUE(recoversByItself());
    // One failed start uses the setting up, so a file that is still there means that no start was
    // tried.
    EXPECT_FALSE(onTablet("/sim/state/systemctl/fail-start/xochitl.service"))
        << "the switch did not try to start the interface";
    // The library was whole in place before the restart.
    EXPECT_TRUE(live() == patchBinary(m_stock, "it"));
    // The library is Italian while the layout file still says German, because a switch that fails
    // at the restart does not get to the file. The switch after the reconnect brings the two
    // together again.
    EXPECT_EQ(test::readFile(sim::path(LAYOUT_FILE)), "de");

    m_ssh.connect(sim::host(), sim::password());
    switchTo("it");
    EXPECT_TRUE(live() == patchBinary(m_stock, "it"));
    EXPECT_EQ(test::readFile(sim::path(LAYOUT_FILE)), "it");
}

TEST_F(LayoutPatcherOnMove, AnInterfaceThatDoesNotStartIsNeverReportedApplied)
{
    switchTo("de");
    sim::setState("systemctl", "fail-start/xochitl.service", "");
    // Collected here and not through switchTo, which would lose the steps when the exception
    // passes through it.
    std::vector<StatusCode> steps;
    EXPECT_THROW(applyLayout(m_ssh, "fr", [&](const Status& status) { steps.push_back(status.code); }),
                 DeviceError);
    EXPECT_EQ(std::ranges::count(steps, StatusCode::LayoutApplied), 0);
    // Seen from a fresh login: a failed start must not leave the root writable.
    EXPECT_TRUE(truth().rootReadOnly);
}

TEST_F(LayoutPatcherOnMove, ATabletWithoutRoomIsLeftAloneBeforeAnythingStops)
{
    switchTo("de");
    const std::string before = live();
    sim::clearCommands();
    // The free space that the simulated df reports, in kilobytes, which is too little for the new
    // library.
    sim::setState("df", "available-kb", "1500");
    try {
        switchTo("fr");
        FAIL() << "switched without room";
    } catch (const DeviceError& e) {
        EXPECT_EQ(e.code(), FailureCode::NotEnoughSpace) << e.what();
    }
    EXPECT_EQ(stops(), 0);
    EXPECT_TRUE(live() == before);
    EXPECT_TRUE(interfaceRunning());
}

TEST_F(LayoutPatcherOnMove, ASwitchAndARestoreNeverInterleave)
{
    switchTo("de");
    // A second connection plays the part of a second program, so that the lock on the tablet is
    // what keeps the two apart.
    SSHClient other{config::knownHostsFile()};
    other.connect(sim::host(), sim::password());
    // After the first round each one starts from what the last one left, stock or Italian, so the
    // restore may or may not find something to do.
    for (int round = 0; round < 3; ++round) {
        auto restoring = std::async(std::launch::async, [&] { restoreOriginal(other); });
        switchTo("it");
        // Waits for the restore and rethrows what it threw, so the checks below see the finished
        // work of both.
        restoring.get();
        // Either order leaves one of the two whole states.
        const bool stockState = live() == m_stock && !onTablet(KEYMAP_RECORD_PATH) && !onTablet(LAYOUT_FILE);
        // A mixture, such as an Italian library without its record or a stock library with a
        // layout file, meets neither condition.
        const bool switchedState = live() == patchBinary(m_stock, "it") &&
                                   recordOnTablet().stockLibraryFor(live()) == m_stock &&
                                   test::readFile(sim::path(LAYOUT_FILE)) == "it";
        EXPECT_TRUE(stockState || switchedState) << round;
    }
}

// --- One lock on the tablet for the desktop and the on-device app ------------------------

std::string appTaskStatus()
{
    // Empty until the app has written its first status, so it can be polled from the start.
    const auto status = sim::path("/tmp/keyferry-task.json");
    return std::filesystem::exists(status) ? test::readFile(status) : std::string();
}

// The on-device app's status while it waits for the lock.
const std::string WAITING = "language-waiting";

TEST_F(LayoutPatcherOnMove, TheAppWaitsWhileTheDesktopHoldsTheLanguageLock)
{
    // A status left by an earlier task could already say that it is waiting.
    std::filesystem::remove(sim::path("/tmp/keyferry-task.json"));
    std::optional<LanguageLock> desktop;
    desktop.emplace(m_ssh);
    auto app = std::async(std::launch::async, [] { return sim::runAppTask({"layout", "fr"}); });
    const bool waited =
        sim::eventually([] { return appTaskStatus().find(WAITING) != std::string::npos; }, 180);
    // Not fatal on purpose: returning here would destroy the app's future first, whose destructor
    // waits for the task, while the desktop still holds the lock the task is waiting for.
    EXPECT_TRUE(waited) << appTaskStatus();
    EXPECT_TRUE(live() == m_stock) << "the app changed the library while the desktop held the lock";
    desktop->release();
    EXPECT_EQ(app.get(), 0);
    EXPECT_TRUE(live() == patchBinary(m_stock, "fr"));
    EXPECT_EQ(test::readFile(sim::path(LAYOUT_FILE)), "fr");
    EXPECT_FALSE(onTablet(LANGUAGE_LOCK_PATH));
}

TEST_F(LayoutPatcherOnMove, TheDesktopWaitsWhileTheAppHoldsTheLanguageLock)
{
    // The app's switch stops at its record, a named pipe, until the test lets it on.
    sim::makeFifo(KEYMAP_RECORD_PATH);
    std::future<int> app;
    std::future<void> desktop;
    // Whatever happens below, every reader of the pipe is let on before the
    // two are waited for, so that a failure never hangs the test.
    struct LetOn {
        // References, because the tasks are assigned only after this object exists. It is declared
        // after the two futures and so destroyed before them, which matters because their
        // destructors wait for the tasks.
        std::future<int>& app;
        std::future<void>& desktop;
        void operator()() const
        {
            // On Linux, opening a pipe with <> does not block and counts as a writer. When the
            // shell closes it again, the waiting reader sees the end of the file and so an empty
            // record. Errors are ignored, since the pipe may be gone by then.
            sim::run("true <>'" + sim::unixPath(sim::path(KEYMAP_RECORD_PATH)) + "' 2>/dev/null || true");
        }
        bool running(const std::future<int>& f) const
        {
            // valid() is false before a task is assigned and after get(), and wait_for must not be
            // called then. The 200 milliseconds also serve as the pause between two openings of
            // the pipe.
            return f.valid() && f.wait_for(std::chrono::milliseconds(200)) != std::future_status::ready;
        }
        bool running(const std::future<void>& f) const
        {
            return f.valid() && f.wait_for(std::chrono::milliseconds(200)) != std::future_status::ready;
        }
        ~LetOn()
        {
            // Repeated until both are done, because one opening helps only a reader that is
            // waiting at that moment, and a task may get to the pipe later.
            while (running(app) || running(desktop))
                (*this)();
        }
    } letOn{app, desktop};

    app = std::async(std::launch::async, [] { return sim::runAppTask({"layout", "de"}); });
    // The lock file shows that the app is in place. If the desktop started earlier, it could take
    // the lock first and the test would have the roles reversed.
    EXPECT_TRUE(sim::eventually([] { return onTablet(LANGUAGE_LOCK_PATH); }, 60)) << "the app took no lock";
    // Set by the desktop's thread and polled by this one, hence atomic.
    std::atomic<bool> desktopWaits = false;
    desktop = std::async(std::launch::async, [&] {
        applyLayout(m_ssh, "fr", [&](const Status& status) {
            if (status.code == StatusCode::WaitingForLanguageLock)
                desktopWaits = true;
        });
    });
    EXPECT_TRUE(sim::eventually([&] { return desktopWaits.load(); }, 120));
    EXPECT_TRUE(live() == m_stock) << "the desktop changed the library while the app held the lock";
    // Both go on now, one after the other.
    while (letOn.running(app))
        letOn();
    EXPECT_EQ(app.get(), 0);
    desktop.get();
    // The desktop waited for the app's German switch to finish, so its French comes last and
    // stays.
    EXPECT_EQ(test::readFile(sim::path(LAYOUT_FILE)), "fr");
    EXPECT_TRUE(live() == patchBinary(m_stock, "fr"));
    EXPECT_EQ(recordOnTablet().stockLibraryFor(live()), m_stock);
    EXPECT_FALSE(onTablet(LANGUAGE_LOCK_PATH));
}

TEST_F(LayoutPatcherOnMove, ALockWhoseHolderIsGoneIsTakenOver)
{
    test::writeFile(sim::path(LANGUAGE_LOCK_PATH), "999999 12345\n");
    using enum StatusCode;
    // WaitingForLanguageLock is not among the steps: a lock whose holder no longer runs is taken
    // over without waiting.
    EXPECT_EQ(switchTo("de"),
              (std::vector{ReadingLibrary, KeepingStockTable, Patching, RestartingDisplay, LayoutApplied}));
    EXPECT_FALSE(onTablet(LANGUAGE_LOCK_PATH));
}

TEST_F(LayoutPatcherOnMove, ALockHeldForTheWholeWaitChangesNothing)
{
    // A live holder that is not this program's: the app's task, say.
    const std::string holder = m_ssh.exec("sleep 60 </dev/null >/dev/null 2>&1 & echo $!", 10).out;
    const std::string pid = holder.substr(0, holder.find('\n'));
    // Everything up to the last closing bracket is cut off, since the process name inside the
    // brackets may contain spaces. The rest starts with field 3 of the stat line, so shift 19
    // brings field 22, the start time, to the front.
    const std::string start =
        m_ssh.exec("s=$(cat /proc/" + pid + "/stat); s=${s##*) }; set -- $s; shift 19; echo $1", 10).out;
    // The lock names its holder by process number and start time. A number can be used again by a
    // later process, and the start time tells the two apart. The value read above still ends with
    // the newline that closes the line.
    test::writeFile(sim::path(LANGUAGE_LOCK_PATH), pid + " " + start);
    std::vector<StatusCode> said;
    EXPECT_THROW(LanguageLock(
                     m_ssh, [&](const Status& status) { said.push_back(status.code); }, 2),
                 LanguageBusyError);
    // One report for the whole wait, not one for each attempt.
    EXPECT_EQ(said, std::vector{StatusCode::WaitingForLanguageLock});
    EXPECT_TRUE(live() == m_stock);
    m_ssh.exec("kill " + pid, 10);
    std::filesystem::remove(sim::path(LANGUAGE_LOCK_PATH));
}

// --- The roads, over firmware tables drawn from many seeds ------------------------------

class KeymapRoadsOnMove : public LayoutPatcherOnMove, public testing::WithParamInterface<unsigned> {
protected:
    // The stock library for this test's seed. Tests of this fixture compare with it and not with
    // the base class's m_stock, which is made with the default seed.
    std::string stockOf(unsigned build) const { return test::stockLibrary(build, GetParam()); }

    void SetUp() override
    {
        LayoutPatcherOnMove::SetUp();
        if (!IsSkipped())
            sim::putSystemFile(LIBEPAPER_PATH, stockOf(1));
    }

    // The live library is the build's stock one patched for the key, by the
    // rules alone, and the tablet knows where it came from.
    void expectSwitched(unsigned build, const std::string& key)
    {
        EXPECT_EQ(test::patchDeviation(stockOf(build), live(), key), "") << "build " << build;
        EXPECT_EQ(recordOnTablet().stockLibraryFor(live()), stockOf(build)) << key;
        EXPECT_EQ(test::readFile(sim::path(LAYOUT_FILE)), key);
        EXPECT_TRUE(interfaceRunning());
    }

    void expectStock(unsigned build)
    {
        // The record is not checked here, because it rightly stays while it holds the table of
        // another build.
        EXPECT_TRUE(live() == stockOf(build)) << "not the stock library of build " << build;
        EXPECT_FALSE(onTablet(LAYOUT_FILE));
        EXPECT_TRUE(interfaceRunning());
    }

    // An update to the other root partition: another build, with its own table.
    void bootBuild(const std::string& library, const std::string& firmware)
    {
        sim::putSystemFile("/etc/os-release", osRelease(firmware));
        sim::putSystemFile(LIBEPAPER_PATH, library);
    }
};

TEST_P(KeymapRoadsOnMove, SwitchesWriteTheDocumentedFieldsAndARestoreGivesBackTheStockLibrary)
{
    // From the second key on the live library is already patched, so its stock table has to come
    // from the record. US is a real patch too: it writes brackets where the firmware has dead
    // keys.
    for (const char* key : {"de", "fr_ca", "us"}) {
        switchTo(key);
        expectSwitched(1, key);
    }
    restoreOriginal(m_ssh);
    expectStock(1);
    EXPECT_FALSE(onTablet(KEYMAP_RECORD_PATH));
}

TEST_P(KeymapRoadsOnMove, EachRootPartitionGetsItsOwnBuildsStockLibraryBack)
{
    switchTo("de");
    const std::string germanOnFirst = live();

    // The update boots the other partition, whose library is the firmware's own.
    bootBuild(stockOf(2), "3.28.0.1");
    switchTo("de");
    expectSwitched(2, "de");
    const std::string germanOnSecond = live();
    // The table of the first build has to survive a switch on the second, because that partition
    // can come back, as it does next.
    EXPECT_EQ(recordOnTablet().stock.size(), 2u);

    // The update fails to start: the first partition, German, runs again.
    bootBuild(germanOnFirst, "3.22.4.2");
    switchTo("it");
    expectSwitched(1, "it");
    // Takes the first build out of the record and leaves the second, which the last restore of
    // this test needs.
    restoreOriginal(m_ssh);
    expectStock(1);

    // The second partition still holds German on its build, and its stock table is kept.
    bootBuild(germanOnSecond, "3.28.0.1");
    restoreOriginal(m_ssh);
    expectStock(2);
    EXPECT_FALSE(onTablet(KEYMAP_RECORD_PATH));
}

TEST_P(KeymapRoadsOnMove, ATabletAnEarlierVersionSetUpSwitchesAndRestores)
{
    for (const bool withRecord : {true, false}) {
        SCOPED_TRACE(withRecord ? "with its record" : "without a record");
        sim::putSystemFile(LIBEPAPER_PATH, patchBinary(stockOf(1), "de"));
        test::writeFile(sim::path(LAYOUT_FILE), "de");
        placeEarlierCopy(stockOf(1), withRecord);

        EXPECT_EQ(switchTo("fr").at(1), StatusCode::Patching);
        expectSwitched(1, "fr");
        EXPECT_FALSE(onTablet(BACKUP_PATH));
        EXPECT_FALSE(onTablet(BACKUP_RECORD_PATH));
        restoreOriginal(m_ssh);
        expectStock(1);

        // Its copy may be of the build the other partition runs.
        placeEarlierCopy(stockOf(2), withRecord);
        sim::putSystemFile(LIBEPAPER_PATH, patchBinary(stockOf(2), "es"));
        restoreOriginal(m_ssh);
        expectStock(2);
        EXPECT_FALSE(onTablet(BACKUP_PATH));
    }
}

TEST_P(KeymapRoadsOnMove, AnEarlierVersionsDamagedCopyIsNeverTakenForStock)
{
    std::string damaged = stockOf(1);
    damaged.replace(US_KEYMAP_OFFSET, 64, 64, '\0');
    placeEarlierCopy(stockOf(1));
    test::writeFile(sim::path(BACKUP_PATH), damaged);
    sim::putSystemFile(LIBEPAPER_PATH, patchBinary(stockOf(1), "de"));
    expectRefusal([&] { switchTo("fr"); }, FailureCode::NoStockCopy, {"de"});
    // On a stock library the damaged copy only goes.
    sim::putSystemFile(LIBEPAPER_PATH, stockOf(1));
    switchTo("fr");
    expectSwitched(1, "fr");
    EXPECT_FALSE(onTablet(BACKUP_PATH));
}

// Runs each of these tests once per seed, over the same seeds that the tests in memory go through.
INSTANTIATE_TEST_SUITE_P(Seeds, KeymapRoadsOnMove, testing::ValuesIn(test::roadSeeds()));

} // namespace
} // namespace keyferry
