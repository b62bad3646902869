#include "host/resource_dir.h"

#include <QCoreApplication>
#include <QDir>

namespace keyferry {

std::filesystem::path resourceBaseDir()
{
    // In the system's own separators, as paths in messages are shown (Qt's are '/' everywhere).
    const QDir installed(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/keyferry"));
    if (installed.exists())
        return std::filesystem::path(installed.absolutePath().toStdU16String()).make_preferred();
    return std::filesystem::path(KEYFERRY_SOURCE_DIR).make_preferred();
}

} // namespace keyferry
