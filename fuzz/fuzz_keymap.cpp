// The keymap table check and the patch on arbitrary library bytes. The first
// byte picks a layout; the rest is the library's start (for the ELF checks)
// and, laid at the table's place, its keymap table.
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
    _library_problem(rest);
    _keymap_table_problem(rest);

    const auto& catalogue = layouts::LAYOUTS();
    auto layout = catalogue.begin();
    std::advance(layout, data[0] % catalogue.size());

    constexpr std::size_t TABLE_END = US_KEYMAP_OFFSET + ENTRY_SIZE * ENTRY_COUNT;
    std::string library = rest.substr(0, 64);
    library.resize(US_KEYMAP_OFFSET, '\x5a');
    library += rest;
    library.resize(std::max(library.size(), TABLE_END + 64), '\x5a');
    const bool sound = _keymap_table_problem(library).empty();
    const std::string patched = _patch_binary(library, layout->first);
    if (patched.size() != library.size())
        std::abort();
    // Only the table changes, and a sound table stays sound.
    if (patched.compare(0, US_KEYMAP_OFFSET, library, 0, US_KEYMAP_OFFSET) != 0 ||
        patched.compare(TABLE_END, std::string::npos, library, TABLE_END, std::string::npos) != 0)
        std::abort();
    if (sound && !_keymap_table_problem(patched).empty())
        std::abort();
    return 0;
}
