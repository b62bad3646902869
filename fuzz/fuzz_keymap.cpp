// The keymap table check, the table's identity and the patch on arbitrary
// library bytes, and the records and the tablet's table dump on arbitrary
// text. The first byte picks a layout; the rest is the library's start (for
// the ELF checks) and, laid at the table's place, its keymap table.
#include "language/backup_record.h"
#include "language/keymap_record.h"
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
    // Records are read only as they are written, and what is read of one
    // writes back to what reads the same.
    if (const auto record = parseBackupRecord(rest); record && record->sha256.size() != 64)
        std::abort();
    const KeymapRecord record = parseKeymapRecord(rest);
    if (parseKeymapRecord(formatKeymapRecord(record)) != record)
        std::abort();
    if (const auto table = tableFromDump(rest); table && table->size() != KEYMAP_TABLE_SIZE)
        std::abort();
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

    // A table that carries a layout is that layout's patch of itself, and
    // patching never changes which build a library is.
    const KeymapIdentity identity = identifyLibraryTable(library);
    for (const auto& key : identity.layoutKeys)
        if (patchBinary(library, key) != library)
            std::abort();
    if (buildDigest(patched) != buildDigest(library))
        std::abort();
    return 0;
}
