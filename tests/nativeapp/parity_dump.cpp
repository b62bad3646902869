// Writes what the desktop program's own code makes of its layout catalogue,
// for the on-device app's tests to compare their Python twins with:
//
//   parity_dump FOLDER
//
// FOLDER/catalogue.txt   the catalogue block of tools/generate_qmap.py
// FOLDER/key_caps.txt    the ISO rows, and what each key of each layout shows
// FOLDER/<key>.qmap      each layout's keymap file
// FOLDER/stock.so        a synthetic stock library; FOLDER/<key>.so patched for each layout
// FOLDER/<name>.so and FOLDER/problems.txt   libraries the structural check
//                        refuses, with its verdict ("name<TAB>problem" lines)
// FOLDER/library_problems.txt   the same libraries' verdicts of the whole-library check
// FOLDER/stock_table.txt the stock table block of nativeapp/backend/layout_patcher.py
// FOLDER/identities.txt  what each library's table is ("name<TAB>stock|unknown|key,key")
// FOLDER/records.json    backup records and os-release texts, with what the
//                        desktop program reads from them, and a record it writes
// FOLDER/paths.json      the tablet paths both programs use, by the name of
//                        their constant

#include "key_caps.h"
#include "language/backup_record.h"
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
nlohmann::json tabletPaths()
{
    return {
        {"LIBEPAPER_PATH", LIBEPAPER_PATH},
        {"BACKUP_PATH", BACKUP_PATH},
        {"BACKUP_RECORD_PATH", BACKUP_RECORD_PATH},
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

// The stock table as the Python block holds it: one entry a line, in hex.
std::string stockTableBlock()
{
    static const char* const digits = "0123456789abcdef";
    const std::string& table = stockKeymapTable();
    std::string out = "STOCK_ENTRIES = (\n";
    for (std::size_t at = 0; at < table.size(); at += ENTRY_SIZE) {
        out += "    \"";
        for (std::size_t i = at; i < at + ENTRY_SIZE; ++i) {
            const auto byte = static_cast<unsigned char>(table[i]);
            out += digits[byte >> 4];
            out += digits[byte & 0xF];
        }
        out += "\",\n";
    }
    return out + ")\n";
}

std::string identityText(const KeymapIdentity& identity)
{
    if (identity.kind != KeymapIdentity::Kind::Layout)
        return identity.name();
    std::string keys;
    for (const auto& key : identity.layoutKeys)
        keys += (keys.empty() ? "" : ",") + key;
    return keys;
}

nlohmann::json recordCases()
{
    const std::string digest = sha256Hex("KeyFerry");
    const std::string records[] = {
        "firmware=3.22.4.2\nsha256=" + digest + "\n",
        "firmware=\nsha256=" + digest + "\n",
        "firmware=3.22.4.2\nsha256=" + digest,
        "sha256=" + digest + "\nfirmware=3.22.4.2\n",
        "firmware=3.22.4.2\r\nsha256=" + digest + "\r\n",
        "firmware=3.22.4.2\nsha256=" + digest.substr(1) + "\n",
        "firmware=3.22.4.2\nsha256=" + digest + "\n\n",
        "firmware=3.22 4.2\nsha256=" + digest + "\n",
        "firmware=" + std::string(65, '9') + "\nsha256=" + digest + "\n",
        "",
    };
    const std::string osReleases[] = {
        "ID=codex\nVERSION_ID=4.0.1055\nIMG_VERSION=\"3.22.4.2\"\n",
        "IMG_VERSION='3.22.4.2'\r\n",
        "IMG_VERSION=3.22.4.2",
        "IMG_VERSION=1\nIMG_VERSION=2\n",
        " IMG_VERSION=3\n",
        "ID=codex\n",
        "IMG_VERSION=\"3.22; reboot\"\n",
        "IMG_VERSION=\"3.22\n",
        "IMG_VERSION=" + std::string(60000, '1') + "\n",
    };
    nlohmann::json cases;
    for (const auto& text : records) {
        const auto record = parseBackupRecord(text);
        cases["records"].push_back(
            {{"text", text},
             {"read", record ? nlohmann::json{record->firmware, record->sha256} : nlohmann::json()}});
    }
    for (const auto& text : osReleases)
        cases["os_release"].push_back({{"text", text}, {"version", imgVersionOf(text)}});
    cases["written"] = {
        {"firmware", "3.22.4.2"}, {"sha256", digest}, {"text", formatBackupRecord({"3.22.4.2", digest})}};
    return cases;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: parity_dump FOLDER\n");
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        writeFile(folder / "catalogue.txt", catalogueBlock());
        writeFile(folder / "key_caps.txt", keyCapsText());

        const std::string stock = test::fakeLibepaper();
        writeFile(folder / "stock.so", stock);
        for (const auto& [key, name, producer] : layouts::layouts()) {
            writeFile(folder / (key + ".qmap"), layouts::generateQmap(key));
            writeFile(folder / (key + ".so"), patchBinary(stock, key));
        }

        auto noEscape = test::stockTable();
        for (auto& e : noEscape)
            if (e.keycode == 1)
                e.qtcode = 0x20;
        auto noKey = test::stockTable();
        noKey[7].keycode = 0;
        auto lostLetter = test::stockTable();
        for (auto& e : lostLetter)
            if (e.keycode == 30)
                e.qtcode = 0x51;
        const std::pair<std::string, std::string> broken[] = {
            {"other_build", test::otherBuildLibepaper()},     {"short", stock.substr(0, 151728 + 100)},
            {"no_escape", test::fakeLibepaper(noEscape)},     {"no_key", test::fakeLibepaper(noKey)},
            {"lost_letter", test::fakeLibepaper(lostLetter)}, {"stock", stock},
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

        writeFile(folder / "stock_table.txt", stockTableBlock());
        // Tables as a tablet may hold them: stock and patched of two builds,
        // a patch of a patch, and the broken ones above.
        const std::string newer = test::fakeLibepaper(test::stockTable(), 2);
        std::vector<std::pair<std::string, std::string>> tables = {
            {"stock", stock},
            {"newer_stock", newer},
            {"newer_fi", patchBinary(newer, "fi")},
            {"patch_of_patch", patchBinary(patchBinary(stock, "fr_ca"), "de")},
        };
        for (const auto& [key, name, producer] : layouts::layouts())
            tables.emplace_back(key, patchBinary(stock, key));
        for (const auto& [name, data] : broken)
            if (name != "stock")
                tables.emplace_back(name, data);
        std::string identities;
        for (const auto& [name, data] : tables) {
            writeFile(folder / (name + ".so"), data);
            identities += name + "\t" + identityText(identifyLibraryTable(data)) + "\n";
        }
        writeFile(folder / "identities.txt", identities);
        writeFile(folder / "records.json", recordCases().dump(1));
        writeFile(folder / "paths.json", tabletPaths().dump(1));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
