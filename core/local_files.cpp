/*
 * Converts paths for Qt and replaces whole files through QSaveFile, reporting failure as text.
 */
#include "local_files.h"

#include <QSaveFile>

namespace keyferry {

QString qpath(const std::filesystem::path& path)
{
    return QString::fromStdU16String(path.u16string());
}

QString write_atomically(const std::filesystem::path& path, std::string_view text)
{
    QSaveFile out(qpath(path));
    // A short write also counts as failure; returning before commit leaves the target untouched.
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
        !out.commit())
        return out.errorString().isEmpty() ? QStringLiteral("write failed") : out.errorString();
    return {};
}

} // namespace keyferry
