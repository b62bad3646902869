// Writes what the desktop program's own code makes of its layout catalogue,
// for the on-device app's tests to compare their Python twins with:
//
//   parity_dump FOLDER
//
// FOLDER/catalogue.txt   the catalogue block of tools/generate_qmap.py
// FOLDER/<key>.qmap      each layout's keymap file
// FOLDER/stock.so        a synthetic stock library; FOLDER/<key>.so patched for each layout
// FOLDER/<name>.so and FOLDER/problems.txt   libraries the structural check
//                        refuses, with its verdict ("name<TAB>problem" lines)

#include "keyboard_layouts.h"
#include "language/layout_patcher.h"
#include "layouts.h"
#include "qmap.h"
#include "support/fake_libepaper.h"

#include <QCoreApplication>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

using namespace keyferry;

void write_file(const std::filesystem::path& path, const std::string& data)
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
template <class Row, class Fields> std::string rows_text(const std::vector<Row>& rows, Fields fields)
{
    std::string out = "[";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0)
            out += i % 4 == 0 ? ",\n      " : ", ";
        out += fields(rows[i]);
    }
    return out + "]";
}

std::string catalogue_block()
{
    std::ostringstream out;
    out << "CATALOGUE = (\n";
    for (const auto& [name, key] : keyboardLayouts()) {
        const auto layout = layouts::get_layout_mappings(key.toStdString());
        out << "    (\"" << key.toStdString() << "\", \"" << name.toStdString() << "\",\n     "
            << rows_text(layout.letters,
                         [](const layouts::LetterMapping& m) {
                             return "(" + std::to_string(m.keycode) + ", " + hex(m.lower) + ", " +
                                    hex(m.upper) + ", " + hex(m.qt_key) + ")";
                         })
            << ",\n     "
            << rows_text(layout.punct,
                         [](const layouts::PunctMapping& m) {
                             return "(" + std::to_string(m.keycode) + ", " + hex(m.plain) + ", " +
                                    hex(m.plain_qt) + ", " + hex(m.shift) + ", " + hex(m.shift_qt) + ")";
                         })
            << "),\n";
    }
    out << ")\n";
    return out.str();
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
        // The menu and the catalogue must name the same layouts in the same order.
        if (keyboardLayouts().size() != layouts::LAYOUTS().size())
            throw std::runtime_error("The menu and the catalogue differ in length");
        for (std::size_t i = 0; i < keyboardLayouts().size(); ++i)
            if (keyboardLayouts()[i].second.toStdString() != layouts::LAYOUTS()[i].first)
                throw std::runtime_error("The menu and the catalogue differ at " + std::to_string(i));
        write_file(folder / "catalogue.txt", catalogue_block());

        const std::string stock = test::fake_libepaper();
        write_file(folder / "stock.so", stock);
        for (const auto& [key, producer] : layouts::LAYOUTS()) {
            write_file(folder / (key + ".qmap"), layouts::generate_qmap(key));
            write_file(folder / (key + ".so"), _patch_binary(stock, key));
        }

        auto no_escape = test::stock_table();
        for (auto& e : no_escape)
            if (e.keycode == 1)
                e.qtcode = 0x20;
        auto no_key = test::stock_table();
        no_key[7].keycode = 0;
        auto lost_letter = test::stock_table();
        for (auto& e : lost_letter)
            if (e.keycode == 30)
                e.qtcode = 0x51;
        const std::pair<std::string, std::string> broken[] = {
            {"other_build", test::other_build_libepaper()},     {"short", stock.substr(0, 151728 + 100)},
            {"no_escape", test::fake_libepaper(no_escape)},     {"no_key", test::fake_libepaper(no_key)},
            {"lost_letter", test::fake_libepaper(lost_letter)}, {"stock", stock},
        };
        std::string verdicts;
        for (const auto& [name, data] : broken) {
            if (name != "stock")
                write_file(folder / (name + ".so"), data);
            verdicts += name + "\t" + _keymap_table_problem(data) + "\n";
        }
        write_file(folder / "problems.txt", verdicts);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
