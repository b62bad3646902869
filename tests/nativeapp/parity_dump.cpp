// Writes what the desktop program's own code makes of its layout catalogue and
// keymap patcher, for the on-device app's tests to compare their Python twins
// with, and the simulated Move's libraries for the app's tests:
//
//   parity_dump FOLDER
//
// FOLDER/catalogue.txt   the catalogue block of tools/generate_qmap.py
// FOLDER/key_caps.txt    the ISO rows, and what each key of each layout shows
// FOLDER/<key>.qmap      each layout's keymap file
// FOLDER/stock.so        a simulated stock library; FOLDER/<key>.so patched for each layout
// FOLDER/<name>.so and FOLDER/problems.txt   libraries the structural check
//                        refuses, with its verdict ("name<TAB>problem" lines)
// FOLDER/library_problems.txt   the same libraries' verdicts of the whole-library check
// FOLDER/tables.json     stock tables of every road seed, each patched for every
//                        layout, and a few edited ones, with what each table is
// FOLDER/builds.json     libraries by file name, with their build digests
// FOLDER/records.json    earlier versions' backup records and keymap records
//                        (damaged ones among them) with what the desktop program
//                        reads from them and writes back, and the stock library
//                        it finds for libraries under such records
// FOLDER/paths.json      the tablet paths both programs use, by the name of
//                        their constant
//
//   parity_dump library SEED BUILD FILE        the simulated Move's stock library
//                                              of a build, its table drawn from SEED
//   parity_dump deviation STOCK PATCHED LAYOUT where the library PATCHED differs from
//                                              what patching STOCK for LAYOUT must give,
//                                              by the documented rules; nothing when
//                                              it does not
//   parity_dump road-seeds                     the seeds the language roads run over

#include "key_caps.h"
#include "keyboard/bluetoothctl_output.h"
#include "language/backup_record.h"
#include "language/keymap_record.h"
#include "language/keymap_table.h"
#include "language/language_lock.h"
#include "language/layout_patcher.h"
#include "layouts.h"
#include "qmap.h"
#include "safety/tablet_guard.h"
#include "service/service_installer.h"
#include "support/fake_libepaper.h"

#include <QCoreApplication>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace keyferry;

void writeFile(const std::filesystem::path& path, const std::string& data)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.close();
    if (!out)
        throw std::runtime_error("Could not write " + path.string());
}

std::string hex(uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

// Rows as Python lists, four to a line.
template <class Row, class Fields> std::string rowsText(const std::vector<Row>& rows, Fields fields)
{
    std::string out = "[";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0)
            out += i % 4 == 0 ? ",\n      " : ", ";
        out += fields(rows[i]);
    }
    return out + "]";
}

std::string catalogueBlock()
{
    std::ostringstream out;
    out << "CATALOGUE = (\n";
    for (const auto& [key, name, produce] : layouts::layouts()) {
        const auto layout = produce();
        out << "    (\"" << key << "\", \"" << name << "\",\n     "
            << rowsText(layout.letters,
                        [](const layouts::LetterMapping& m) {
                            return "(" + std::to_string(m.keycode) + ", " + hex(m.lower) + ", " +
                                   hex(m.upper) + ", " + hex(m.qtKey) + ")";
                        })
            << ",\n     "
            << rowsText(layout.punct,
                        [](const layouts::PunctMapping& m) {
                            return "(" + std::to_string(m.keycode) + ", " + hex(m.plain) + ", " +
                                   hex(m.plainQt) + ", " + hex(m.shift) + ", " + hex(m.shiftQt) + ")";
                        })
            << "),\n";
    }
    out << ")\n";
    return out.str();
}

// "rows" lines with each ISO row's keycodes, then one line per key cap:
// layout, row, keycode, plain and Shift code points, four flags (plain dead,
// Shift dead, differs from US, single legend) and the two texts.
std::string keyCapsText()
{
    std::string out;
    for (const auto& row : layouts::isoCharacterRows()) {
        std::string keycodes;
        for (const uint16_t keycode : row)
            keycodes += (keycodes.empty() ? "" : " ") + std::to_string(keycode);
        out += "rows\t" + keycodes + "\n";
    }
    for (const auto& entry : layouts::layouts()) {
        const std::string& key = entry.key;
        const layouts::KeyCapRows rows = layouts::keyCaps(key);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (const auto& cap : rows[r]) {
                char codes[32];
                std::snprintf(codes, sizeof codes, "%04X\t%04X", cap.plain, cap.shift);
                out += key + "\t" + std::to_string(r) + "\t" + std::to_string(cap.keycode) + "\t" + codes +
                       "\t" + (cap.plainDead ? "1" : "0") + (cap.shiftDead ? "1" : "0") +
                       (cap.differsFromUs ? "1" : "0") + (cap.singleLegend ? "1" : "0") + "\t" +
                       layouts::capText(cap.plain) + "\t" + layouts::capText(cap.shift) + "\n";
            }
        }
    }
    return out;
}

// Where both programs keep things on the tablet; the app must name the same.
// The tablet paths and limits both programs rely on, by the name each uses.
nlohmann::json tabletContract()
{
    return {
        {"LANGUAGE_LOCK_PATH", LANGUAGE_LOCK_PATH},
        {"LANGUAGE_LOCK_WAIT", LANGUAGE_LOCK_WAIT},
        {"FULL_BATTERY", FULL_BATTERY},
        {"LIBEPAPER_PATH", LIBEPAPER_PATH},
        {"BACKUP_PATH", BACKUP_PATH},
        {"BACKUP_RECORD_PATH", BACKUP_RECORD_PATH},
        {"KEYMAP_RECORD_PATH", KEYMAP_RECORD_PATH},
        {"LAYOUT_FILE", LAYOUT_FILE},
        {"SCRIPT_DIR", SCRIPT_DIR},
        {"KEYBOARD_MAC_PATH", KEYBOARD_MAC_PATH},
        {"SERVICE_PERSISTENT_PATH", SERVICE_PERSISTENT_PATH},
        {"ENABLE_SYMLINK_DIR", ENABLE_SYMLINK_DIR},
        {"ENABLE_SYMLINK_PATH", ENABLE_SYMLINK_PATH},
        {"SCRIPT_REMOTE_PATH", SCRIPT_REMOTE_PATH},
        {"SERVICE_VOLATILE_PATH", SERVICE_VOLATILE_PATH},
    };
}

std::string toHex(std::string_view bytes)
{
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        out += DIGITS[static_cast<unsigned char>(c) >> 4];
        out += DIGITS[static_cast<unsigned char>(c) & 0xF];
    }
    return out;
}

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("Could not read " + path.string());
    std::ostringstream data;
    data << in.rdbuf();
    return data.str();
}

std::string identityText(const KeymapIdentity& identity)
{
    if (identity.isStock())
        return identity.name();
    std::string keys;
    for (const auto& key : identity.layoutKeys)
        keys += (keys.empty() ? "" : ",") + key;
    return keys;
}

// Each road seed's stock tables of two builds, each patched for every layout,
// and tables edited after a patch, with what each table is.
nlohmann::json tableCases()
{
    nlohmann::json cases = {{"seeds", test::roadSeeds()}, {"tables", nlohmann::json::array()}};
    const auto add = [&](const std::string& name, const std::string& table) {
        cases["tables"].push_back({{"name", name},
                                   {"table", toHex(table)},
                                   {"identity", identityText(identifyKeymapTable(table))}});
    };
    for (const unsigned seed : test::roadSeeds()) {
        const std::string prefix = "seed " + std::to_string(seed) + " ";
        for (const unsigned build : {1U, 2U}) {
            const std::string library = test::stockLibrary(build, seed);
            const std::string name = prefix + "build " + std::to_string(build) + " ";
            add(name + "stock", std::string(keymapTableOf(library)));
            for (const auto& entry : layouts::layouts())
                add(name + entry.key, std::string(keymapTableOf(patchBinary(library, entry.key))));
        }
        const std::string library = test::stockLibrary(1, seed);
        add(prefix + "fr_ca then de",
            std::string(keymapTableOf(patchBinary(patchBinary(library, "fr_ca"), "de"))));
        add(prefix + "de then us", std::string(keymapTableOf(patchBinary(patchBinary(library, "de"), "us"))));

        // The fields no patch writes are never compared; one a patch writes is.
        std::string untouched(keymapTableOf(patchBinary(library, "de")));
        std::string written = untouched;
        for (std::size_t at = 0; at < KEYMAP_TABLE_SIZE; at += ENTRY_SIZE) {
            untouched[at + 9] = static_cast<char>(untouched[at + 9] ^ 0x08);
            for (std::size_t i = 12; i < 16; ++i)
                untouched[at + i] = static_cast<char>(~untouched[at + i]);
            if (static_cast<unsigned char>(written[at]) == 30 && written[at + 1] == 0) {
                written[at + 2] = 0x34;
                written[at + 3] = 0x12;
            }
        }
        add(prefix + "de with other flags and reserved bytes", untouched);
        add(prefix + "de with another a", written);
    }
    add("zeros", std::string(KEYMAP_TABLE_SIZE, '\0'));
    return cases;
}

nlohmann::json recordJson(const KeymapRecord& record)
{
    nlohmann::json stock = nlohmann::json::array(), installed = nlohmann::json::array();
    for (const auto& kept : record.stock)
        stock.push_back({kept.build, kept.stockDigest, toHex(kept.table)});
    for (const auto& i : record.installed)
        installed.push_back({i.digest, i.layoutKey, i.stockDigest});
    return {{"stock", stock}, {"installed", installed}};
}

std::string upper(std::string text)
{
    for (auto& c : text)
        if (c >= 'a' && c <= 'f')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

// Earlier versions' backup records; keymap records as written, damaged and
// edited, with what is read from them, written back, and left once the first
// build is forgotten; and the stock library found for libraries under a few
// records. Libraries are named by their files in FOLDER.
nlohmann::json recordCases(const std::string& library1, const std::string& library2)
{
    nlohmann::json cases;
    const std::string digest = sha256Hex("KeyFerry");
    const std::string backupRecords[] = {
        "firmware=3.22.4.2\nsha256=" + digest + "\n",
        "firmware=\nsha256=" + digest + "\n",
        "firmware=3.22.4.2\nsha256=" + digest,
        "sha256=" + digest + "\nfirmware=3.22.4.2\n",
        "firmware=3.22.4.2\r\nsha256=" + digest + "\r\n",
        "firmware=3.22.4.2\nsha256=" + digest.substr(1) + "\n",
        "firmware=3.22.4.2\nsha256=" + upper(digest) + "\n",
        "firmware=3.22.4.2\nsha256=" + digest + "\n\n",
        "firmware=3.22 4.2\nsha256=" + digest + "\n",
        "firmware=" + std::string(65, '9') + "\nsha256=" + digest + "\n",
        "",
    };
    for (const auto& text : backupRecords) {
        const auto record = parseBackupRecord(text);
        cases["backup_records"].push_back(
            {{"text", text},
             {"read", record ? nlohmann::json{record->firmware, record->sha256} : nlohmann::json()}});
    }

    const std::string b1 = buildDigest(library1), s1 = sha256Hex(library1),
                      t1 = toHex(keymapTableOf(library1));
    const std::string b2 = buildDigest(library2), s2 = sha256Hex(library2),
                      t2 = toHex(keymapTableOf(library2));
    const auto installed = [](const std::string& library, const std::string& key, const std::string& stock) {
        return "installed " + sha256Hex(patchBinary(library, key)) + " " + key + " " + stock + "\n";
    };
    const std::string header = "keyferry-keymaps 1\n";
    const std::string stock1 = "stock " + b1 + " " + s1 + " " + t1 + "\n";
    const std::string stock2 = "stock " + b2 + " " + s2 + " " + t2 + "\n";
    const std::string de1 = installed(library1, "de", s1), frCa1 = installed(library1, "fr_ca", s1);
    const std::string it2 = installed(library2, "it", s2);
    const std::string whole = header + stock1 + stock2 + de1 + frCa1 + it2;
    std::string sixInstalls;
    for (std::size_t i = 0; i < 6; ++i) {
        sixInstalls += installed(library1, layouts::layouts()[i].key, s1);
        if (i == 2)
            sixInstalls += it2;
    }
    const std::string keymapRecords[] = {
        whole,
        stock1 + stock2 + de1 + frCa1 + it2, // no header
        whole.substr(0, whole.size() - 1),   // the last line cut short
        replaceAll(whole, "\n", "\r\n"),
        header + "stock " + upper(b1) + " " + s1 + " " + t1 + "\n" + de1,
        header + replaceAll(stock1, " ", "  ") + replaceAll(de1, " ", "  "),
        header + stock1.substr(0, stock1.size() - 1) + " \n" + de1.substr(0, de1.size() - 1) + " \n",
        header + stock1 + replaceAll(de1, " de ", " xx ") + replaceAll(de1, " de ", " DE ") +
            replaceAll(de1, " de ", " ../de ") + frCa1,
        header + "stock " + b1 + " " + s1 + " " + t1.substr(2) + "\n" + stock2,
        header + "stock " + b1 + " " + s1 + " " + t1.substr(0, t1.size() - 32) + "\n" + stock2,
        header + "stock " + b1 + " " + s1 + " " + t1 + "0\n" + stock2,
        header + "stock " + b1 + " " + s1 + " " + upper(t1) + "\n" + stock2,
        header + "stock " + b1 + " " + s1 + " g" + t1.substr(1) + "\n" + stock2,
        header + "stock " + b1 + " " + s1 + "\n" + "installed " + s1 + " de " + s1 + " " + s1 + "\n" +
            "future " + b1 + " " + s1 + " " + t1 + "\n" + replaceAll(stock2, " ", "\t") + de1,
        header + stock1 + "stock " + b1 + " " + s2 + " " + t2 + "\n" + de1, // the build's later table wins
        header + stock1 + stock2 + sixInstalls,                          // four installs of a stock library
        header + stock1 + de1 + frCa1 + replaceAll(de1, " de ", " it "), // one digest twice: the later
        header + it2,                                                    // an install without its table
        "",
        header,
        std::string("stock ") + '\0' + " \xc3\xa9\n\n \n\n" + stock2 + "keyferry-keymaps 2\n",
    };
    for (const auto& text : keymapRecords) {
        KeymapRecord record = parseKeymapRecord(text);
        nlohmann::json c = {
            {"text", text}, {"read", recordJson(record)}, {"written", formatKeymapRecord(record)}};
        record.forgetBuild(b1);
        c["without_first_build"] = formatKeymapRecord(record);
        cases["keymap_records"].push_back(c);
    }
    cases["first_build"] = b1;

    // The stock library of a library's build, under a record.
    const std::string wrongStock = "stock " + b1 + " " + s2 + " " + t1 + "\n";
    const std::pair<std::string, std::string> lookups[] = {
        {header + stock1, "stock.so"},          {header + stock1, "de.so"},
        {header + stock1, "newer_stock.so"},    {header + stock1, "short.so"},
        {header + wrongStock, "de.so"},         {header + stock1 + stock2, "newer_de.so"},
        {header + stock2 + stock1, "fr_ca.so"}, {header + stock2, "other_build.so"},
    };
    for (const auto& [text, file] : lookups)
        cases["stock_library_for"].push_back({{"record", text}, {"library", file}});
    return cases;
}

int dumpFolder(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    writeFile(folder / "catalogue.txt", catalogueBlock());
    writeFile(folder / "key_caps.txt", keyCapsText());

    constexpr unsigned SEED = 1;
    const std::string stock = test::stockLibrary(1, SEED);
    const std::string newer = test::stockLibrary(2, SEED);
    writeFile(folder / "stock.so", stock);
    for (const auto& [key, name, producer] : layouts::layouts()) {
        writeFile(folder / (key + ".qmap"), layouts::generateQmap(key));
        writeFile(folder / (key + ".so"), patchBinary(stock, key));
    }
    writeFile(folder / "newer_stock.so", newer);
    writeFile(folder / "newer_de.so", patchBinary(newer, "de"));

    auto noEscape = test::stockTable(SEED);
    for (auto& e : noEscape)
        if (e.keycode == 1)
            e.qtcode = 0x20;
    auto noKey = test::stockTable(SEED);
    noKey[7].keycode = 0;
    auto lostLetter = test::stockTable(SEED);
    for (auto& e : lostLetter)
        if (e.keycode == 30)
            e.qtcode = 0x51;
    auto strangeFlags = test::stockTable(SEED);
    strangeFlags[100].flags = 0x40;
    const std::pair<std::string, std::string> broken[] = {
        {"other_build", test::otherBuildLibepaper()},
        {"short", stock.substr(0, US_KEYMAP_OFFSET + 100)},
        {"no_escape", test::fakeLibepaper(noEscape)},
        {"no_key", test::fakeLibepaper(noKey)},
        {"lost_letter", test::fakeLibepaper(lostLetter)},
        {"strange_flags", test::fakeLibepaper(strangeFlags)},
        {"stock", stock},
    };
    std::string verdicts, wholeVerdicts;
    for (const auto& [name, data] : broken) {
        if (name != "stock")
            writeFile(folder / (name + ".so"), data);
        verdicts += name + "\t" + keymapTableProblem(data) + "\n";
        wholeVerdicts += name + "\t" + libraryProblem(data) + "\n";
    }
    writeFile(folder / "problems.txt", verdicts);
    writeFile(folder / "library_problems.txt", wholeVerdicts);

    writeFile(folder / "tables.json", tableCases().dump());
    nlohmann::json builds;
    for (const char* file : {"stock.so", "de.so", "us.so", "newer_stock.so", "newer_de.so", "other_build.so"})
        builds[file] = buildDigest(readFile(folder / file));
    writeFile(folder / "builds.json", builds.dump(1));

    nlohmann::json records = recordCases(stock, newer);
    for (auto& lookup : records["stock_library_for"]) {
        const std::string library = readFile(folder / lookup["library"].get<std::string>());
        const auto found = parseKeymapRecord(lookup["record"].get<std::string>()).stockLibraryFor(library);
        lookup["stock"] = found ? nlohmann::json(sha256Hex(*found)) : nlohmann::json();
    }
    writeFile(folder / "records.json", records.dump(1));
    writeFile(folder / "paths.json", tabletContract().dump(1));
    return 0;
}

unsigned number(const char* text)
{
    std::size_t end = 0;
    const unsigned long value = std::stoul(text, &end);
    if (text[end] != '\0')
        throw std::invalid_argument(std::string("not a number: ") + text);
    return static_cast<unsigned>(value);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 1 && args[0] != "road-seeds")
            return dumpFolder(args[0]);
        if (args.size() == 4 && args[0] == "library") {
            writeFile(args[3], test::stockLibrary(number(argv[3]), number(argv[2])));
            return 0;
        }
        if (args.size() == 4 && args[0] == "deviation") {
            const std::string deviation = test::patchDeviation(readFile(args[1]), readFile(args[2]), args[3]);
            std::fwrite(deviation.data(), 1, deviation.size(), stdout);
            return 0;
        }
        if (args.size() == 1 && args[0] == "road-seeds") {
            for (const unsigned seed : test::roadSeeds())
                std::printf("%u\n", seed);
            return 0;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::fprintf(stderr, "usage: parity_dump FOLDER\n"
                         "       parity_dump library SEED BUILD FILE\n"
                         "       parity_dump deviation STOCK PATCHED LAYOUT\n"
                         "       parity_dump road-seeds\n");
    return 2;
}
