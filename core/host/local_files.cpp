/*
 * Replaces whole files through a temporary one and creates folders for their owner alone. A failed
 * write comes back as text for the caller to wrap, while a failed folder is thrown as a
 * DeviceError. On Windows an access list protects the folder, elsewhere its mode bits do.
 */
#include "host/local_files.h"

#include "outcome/device_error.h"

#include <QSaveFile>

#include <stdexcept>

#ifdef Q_OS_WIN
#include <windows.h>

#include <vector>
#endif

namespace keyferry {

QString qpath(const std::filesystem::path& path)
{
    // Goes through UTF-16 because a path's narrow string on Windows depends on the code page and
    // can lose characters.
    return QString::fromStdU16String(path.u16string());
}

QString writeAtomically(const std::filesystem::path& path, std::string_view text)
{
    QSaveFile out(qpath(path));
    // The rights are set before any text goes in, and a short write counts as failure. Until
    // commit() succeeds the old file stands; returning early discards the temporary one.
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
// the current user alone in, passed on to everything made inside it, in
// place of the one it inherits from the profile (which also admits the
// Administrators group and the system).
std::error_code makePrivate(const std::filesystem::path& folder)
{
    // Reads the thread's last error when called, so it must run before another Windows call can
    // overwrite it.
    const auto failed = [] {
        return std::error_code(static_cast<int>(::GetLastError()), std::system_category());
    };
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token))
        return failed();
    // The first query is expected to fail and only delivers the buffer size, which varies with the
    // length of the user's SID.
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> user(size);
    const bool known = ::GetTokenInformation(token, TokenUser, user.data(), size, &size);
    // Taken before CloseHandle(), which may change the last error; it means something only when
    // `known` is false.
    const std::error_code tokenError = failed();
    ::CloseHandle(token);
    if (!known)
        return tokenError;
    // Points into `user`, so that buffer must live until the access list has been built.
    const PSID sid = reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid;

    // Room for one entry. A 28-byte SID gives 8 + 12 + 28 = 48 bytes, slightly more than needed,
    // as the entry's 12 already include the SID's first four.
    const DWORD aclSize = sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + ::GetLengthSid(sid);
    std::vector<BYTE> aclBuffer(aclSize);
    auto* acl = reinterpret_cast<PACL>(aclBuffer.data());
    SECURITY_DESCRIPTOR descriptor;
    // Each call builds on the one before. The descriptor keeps a pointer to `acl`, not a copy, and
    // the protected flag is what shuts out the parent's inherited entries.
    if (!::InitializeAcl(acl, aclSize, ACL_REVISION) ||
        !::AddAccessAllowedAceEx(acl, ACL_REVISION, OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE,
                                 FILE_ALL_ACCESS, sid) ||
        !::InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) ||
        !::SetSecurityDescriptorDacl(&descriptor, TRUE, acl, FALSE) ||
        !::SetSecurityDescriptorControl(&descriptor, SE_DACL_PROTECTED, SE_DACL_PROTECTED) ||
        !::SetFileSecurityW(folder.c_str(), DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                            &descriptor))
        return failed();
    return {};
}

} // namespace
#endif

void createPrivateFolder(const std::filesystem::path& folder)
{
    std::error_code ec;
    // An existing folder is no error here, so its rights are reset on each call.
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
        throw DeviceError(FailureCode::LocalFolderNotCreated, {folder.string()}, ec.message());
}

} // namespace keyferry
