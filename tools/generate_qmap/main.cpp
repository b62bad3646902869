// Writes Qt keymap files (.qmap) for one layout or all of them into
// resources/keymaps of the program's folder.
//
//   generate_qmap [--all | LAYOUT]      (no argument: us)

#include "host/resource_dir.h"
#include "qmap.h"

#include <QCoreApplication>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <system_error>

// Collects the layout keys picked on the command line, then generates each keymap in memory and
// writes it over any older file. The first failure ends the run with exit code 1 and leaves the
// files already written in place.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    using namespace keyferry::layouts;

    std::vector<std::string> keys;
    if (argc > 1 && std::string(argv[1]) == "--all") {
        for (const auto& [key, name, producer] : layouts())
            keys.push_back(key);
    } else {
        keys.push_back(argc > 1 ? argv[1] : "us");
    }

    try {
        const auto folder = keyferry::resourceBaseDir() / "resources" / "keymaps";
        std::filesystem::create_directories(folder);
        for (const auto& key : keys) {
            const std::string data = generateQmap(key);
            const auto path = folder / (key + ".qmap");
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(data.data(), static_cast<std::streamsize>(data.size()));
            // Closing flushes the buffer, so the one check below covers a failed open, a failed
            // write and a disk that fills up at the end.
            out.close();
            if (!out)
                throw std::system_error(errno, std::generic_category(), "Could not write " + path.string());
            // The entry count comes from the size: 16 bytes up front, then 12 per entry, so 1216
            // bytes print as 100 entries.
            std::printf("Generated %10s.qmap  (%5zu bytes, %3zu entries)\n", key.c_str(), data.size(),
                        (data.size() - 16) / 12);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
