// The keymap table check, the table's identity and the patch on arbitrary
// library bytes, and the saved library's record on arbitrary text. The first
// byte picks a layout; the rest is the library's start (for the ELF checks)
// and, laid at the table's place, its keymap table.
#include "language/backup_record.h"
#include "language/layout_patcher.h"
#include "layouts.h"

#include <QLoggingCategory>

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QLoggingCategory::setFilterRules(QStringLiteral("keyferry.*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace keyferry;
    if (size == 0)
        return 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    libraryProblem(rest);
    keymapTableProblem(rest);
    // A record is read only as it is written.
    if (const auto record = parseBackupRecord(rest); record && formatBackupRecord(*record) != rest)
        std::abort();
    imgVersionOf(rest);
    if (const std::string digest = sha256FromOutput(rest); !digest.empty() && digest.size() != 64)
        std::abort();

    const auto& catalogue = layouts::layouts();
    auto layout = catalogue.begin();
    std::advance(layout, data[0] % catalogue.size());

    constexpr std::size_t TABLE_END = US_KEYMAP_OFFSET + ENTRY_SIZE * ENTRY_COUNT;
    std::string library = rest.substr(0, 64);
    library.resize(US_KEYMAP_OFFSET, '\x5a');
    library += rest;
    library.resize(std::max(library.size(), TABLE_END + 64), '\x5a');
    const bool sound = keymapTableProblem(library).empty();
    const std::string patched = patchBinary(library, layout->key);
    if (patched.size() != library.size())
        std::abort();
    // Only the table changes, and a sound table stays sound.
    if (patched.compare(0, US_KEYMAP_OFFSET, library, 0, US_KEYMAP_OFFSET) != 0 ||
        patched.compare(TABLE_END, std::string::npos, library, TABLE_END, std::string::npos) != 0)
        std::abort();
    if (sound && !keymapTableProblem(patched).empty())
        std::abort();

    // A known table and the stock library of its build never disagree: the
    // stock library is stock, of the same build, and patched for the layout
    // the table carries gives the library back.
    const KeymapIdentity identity = identifyLibraryTable(library);
    const auto stock = stockLibraryOf(library);
    if (identity.isKnown() != stock.has_value())
        std::abort();
    if (stock && (!identifyLibraryTable(*stock).isStock() || !sameBuild(*stock, library)))
        std::abort();
    if (stock && identity.kind == KeymapIdentity::Kind::Layout &&
        patchBinary(*stock, identity.layoutKeys.front()) != library)
        std::abort();
    return 0;
}
