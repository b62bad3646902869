#include "host/resource_dir.h"

#include <QCoreApplication>

#include <algorithm>
#include <system_error>

namespace keyferry {

namespace {

std::filesystem::path canonicalOrEmpty(const std::filesystem::path& path)
{
    std::error_code error;
    auto canonical = std::filesystem::canonical(path, error);
    return error ? std::filesystem::path() : canonical;
}

// Whether `inner` is `outer` or lies inside it; both canonical.
bool isWithin(const std::filesystem::path& inner, const std::filesystem::path& outer)
{
    if (inner.empty() || outer.empty())
        return false;
    const auto [outerEnd, innerAt] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return outerEnd == outer.end();
}

} // namespace

std::filesystem::path resourceBaseDirFor(const std::filesystem::path& appDir)
{
    auto installed = (appDir / ".." / "share" / "keyferry").lexically_normal();
    if (std::filesystem::is_directory(installed))
        return installed;
    // Only a program inside the very build tree it was built in may take the
    // data staged there: elsewhere, that path may be anybody's.
    if (isWithin(canonicalOrEmpty(appDir), canonicalOrEmpty(KEYFERRY_BUILD_DIR)))
        return std::filesystem::path(KEYFERRY_STAGED_DATA_DIR);
    return installed;
}

std::filesystem::path resourceBaseDir()
{
    // In the system's own separators, as paths in messages are shown (Qt's are '/' everywhere).
    const std::filesystem::path appDir(QCoreApplication::applicationDirPath().toStdU16String());
    return resourceBaseDirFor(appDir).make_preferred();
}

} // namespace keyferry
