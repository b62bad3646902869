#include "host/local_files.h"

#include <QSaveFile>

#include <stdexcept>

#ifdef Q_OS_WIN
#include <windows.h>

#include <aclapi.h>

#include <vector>
#endif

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

#ifdef Q_OS_WIN
namespace {

// Windows has no modes: the folder gets an access list of its own that lets
// the current user alone in, passed on to everything inside it, in place of
// the one it inherits from the profile (which also admits the Administrators
// group and the system).
std::error_code makePrivate(const std::filesystem::path& folder)
{
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token))
        return {static_cast<int>(::GetLastError()), std::system_category()};
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> user(size);
    const bool known = ::GetTokenInformation(token, TokenUser, user.data(), size, &size);
    const DWORD tokenError = ::GetLastError();
    ::CloseHandle(token);
    if (!known)
        return {static_cast<int>(tokenError), std::system_category()};

    EXPLICIT_ACCESSW access{};
    access.grfAccessPermissions = GENERIC_ALL;
    access.grfAccessMode = SET_ACCESS;
    access.grfInheritance = SUB_CONTAINERS_AND_OBJECTS_INHERIT;
    access.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    access.Trustee.TrusteeType = TRUSTEE_IS_USER;
    access.Trustee.ptstrName = static_cast<LPWSTR>(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid);
    PACL acl = nullptr;
    DWORD error = ::SetEntriesInAclW(1, &access, nullptr, &acl);
    if (error == ERROR_SUCCESS) {
        std::wstring name = folder.wstring();
        error = ::SetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT,
                                        DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, nullptr,
                                        nullptr, acl, nullptr);
        ::LocalFree(acl);
    }
    return {static_cast<int>(error), std::system_category()};
}

} // namespace
#endif

void createPrivateFolder(const std::filesystem::path& folder)
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
#ifdef Q_OS_WIN
    if (!ec)
        ec = makePrivate(folder);
#else
    if (!ec)
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, ec);
#endif
    if (ec)
        throw std::runtime_error("Could not create the folder " + folder.string() + ": " + ec.message());
}

} // namespace keyferry
