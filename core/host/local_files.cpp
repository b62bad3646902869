#include "host/local_files.h"

#include <QSaveFile>

#include <stdexcept>

namespace keyferry {

QString qpath(const std::filesystem::path& path)
{
    return QString::fromStdU16String(path.u16string());
}

QString writeAtomically(const std::filesystem::path& path, std::string_view text)
{
    QSaveFile out(qpath(path));
    if (!out.open(QIODevice::WriteOnly) ||
        !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        out.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
        !out.commit())
        return out.errorString().isEmpty() ? QStringLiteral("write failed") : out.errorString();
    return {};
}

void createPrivateFolder(const std::filesystem::path& folder)
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!ec)
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, ec);
    if (ec)
        throw std::runtime_error("Could not create the folder " + folder.string() + ": " + ec.message());
}

} // namespace keyferry
