// The settings loader on arbitrary file contents: it never crashes, what it
// accepts saves and loads back to the same text, and emptying a legacy
// password from a broken file is done once and for all.
#include "host/config.h"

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
    using namespace keyferry::config;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (const auto settings = parseSettings(bytes)) {
        const std::string saved = settings->dump(2, ' ', /*ensure_ascii=*/true);
        const auto loaded = parseSettings(saved);
        if (!loaded || loaded->dump(2, ' ', true) != saved)
            std::abort();
    }
    const std::string scrubbed = withoutLegacyPassword(bytes);
    if (withoutLegacyPassword(scrubbed) != scrubbed)
        std::abort();
    return 0;
}
