#include "host/resource_dir.h"

#include <QCoreApplication>
#include <QDir>

namespace keyferry {

std::filesystem::path resourceBaseDir()
{
    const QDir installed(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/keyferry"));
    if (installed.exists())
        return std::filesystem::path(installed.absolutePath().toStdU16String());
    return std::filesystem::path(KEYFERRY_SOURCE_DIR);
}

} // namespace keyferry
