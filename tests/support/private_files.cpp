/*
 * Tells whether a path is closed to other users, and opens a folder to them, with one
 * implementation for Windows and one for Unix modes. On Windows isPrivate() reads the path's
 * access list and compares the SID of each plain allowing entry with that of the process's own
 * user. Under Wine a file is judged by its folder and the system account is accepted as well.
 * Elsewhere the mode has to match exactly.
 */
#include "private_files.h"

#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include <aclapi.h>
#include <sddl.h>
#endif

namespace keyferry::test {

#ifdef _WIN32
namespace {

std::vector<BYTE> currentUser()
{
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token))
        throw std::system_error(static_cast<int>(::GetLastError()), std::system_category(),
                                "OpenProcessToken");
    // The first call has no buffer, so it fails and only reports the size needed; the second fills
    // a buffer of that size.
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    // The buffer holds a TOKEN_USER and, behind it, the SID it points to, so callers keep the
    // whole buffer for as long as they use the SID.
    std::vector<BYTE> user(size);
    const bool known = ::GetTokenInformation(token, TokenUser, user.data(), size, &size);
    ::CloseHandle(token);
    if (!known)
        throw std::runtime_error("GetTokenInformation failed");
    return user;
}

std::string sidText(PSID sid)
{
    // The conversion allocates the text, which is copied into a string and then given back with
    // LocalFree.
    LPSTR text = nullptr;
    if (!::ConvertSidToStringSidA(sid, &text))
        return "?";
    std::string result = text;
    ::LocalFree(text);
    return result;
}

// Wine keeps no access lists: it turns one into the file's Unix mode and
// makes one up from the mode when asked, always admitting the system, never
// marked as protected, and never inherited by new files.
bool underWine()
{
    // Wine's ntdll exports this function and the one of Windows does not.
    return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

bool isSystem(PSID sid)
{
    return ::IsWellKnownSid(sid, WinLocalSystemSid);
}

} // namespace

testing::AssertionResult isPrivate(const std::filesystem::path& path)
{
    const bool folder = std::filesystem::is_directory(path);
    // A file has the list of its folder, which Wine cannot show.
    if (!folder && underWine())
        return isPrivate(path.parent_path());
    std::wstring name = path.wstring();
    // The list lies inside the descriptor, so the descriptor is freed only after the last entry
    // has been looked at.
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (const DWORD error = ::GetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                                                    nullptr, nullptr, &dacl, nullptr, &descriptor);
        error != ERROR_SUCCESS)
        return testing::AssertionFailure() << "no access list for " << path << ": error " << error;
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    ::GetSecurityDescriptorControl(descriptor, &control, &revision);
    const auto user = currentUser();
    const PSID userSid = reinterpret_cast<TOKEN_USER*>(const_cast<BYTE*>(user.data()))->User.Sid;

    testing::AssertionResult result = testing::AssertionSuccess();
    // A null list would admit everyone and an empty one nobody; neither is a list that admits just
    // the user.
    if (!dacl || dacl->AceCount == 0)
        result = testing::AssertionFailure() << path << " has no access list of its own";
    else if (folder && !(control & SE_DACL_PROTECTED) && !underWine())
        result = testing::AssertionFailure() << path << " inherits its access list";
    // The loop ends at the first stranger, since a failed result converts to false, and the
    // message names that one.
    for (WORD i = 0; result && dacl && i < dacl->AceCount; ++i) {
        ACE_HEADER* header = nullptr;
        ::GetAce(dacl, i, reinterpret_cast<void**>(&header));
        // Entries of other types, such as denials, are passed over.
        if (header->AceType != ACCESS_ALLOWED_ACE_TYPE)
            continue;
        // The SID starts in this field and runs on past the end of the struct, so its address is
        // taken and not its value.
        const PSID sid = &reinterpret_cast<ACCESS_ALLOWED_ACE*>(header)->SidStart;
        if (!::EqualSid(sid, userSid) && !(underWine() && isSystem(sid)))
            result = testing::AssertionFailure() << path << " also admits " << sidText(sid);
    }
    ::LocalFree(descriptor);
    return result;
}

void openToEveryone(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    EXPLICIT_ACCESSW access{};
    access.grfAccessPermissions = GENERIC_READ | GENERIC_EXECUTE;
    access.grfAccessMode = GRANT_ACCESS;
    // Files and subfolders of the folder get the entry as well.
    access.grfInheritance = SUB_CONTAINERS_AND_OBJECTS_INHERIT;
    access.Trustee.TrusteeForm = TRUSTEE_IS_NAME;
    access.Trustee.TrusteeType = TRUSTEE_IS_WELL_KNOWN_GROUP;
    wchar_t everyone[] = L"EVERYONE";
    access.Trustee.ptstrName = everyone;
    // SetNamedSecurityInfoW takes a writable string, hence the copy.
    std::wstring name = folder.wstring();
    PACL current = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    ::GetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                            &current, nullptr, &descriptor);
    PACL wider = nullptr;
    // This merges the new entry into the current list and allocates the result, so the entries
    // already there stay.
    DWORD error = ::SetEntriesInAclW(1, &access, current, &wider);
    if (error == ERROR_SUCCESS)
        error = ::SetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT,
                                        DACL_SECURITY_INFORMATION | UNPROTECTED_DACL_SECURITY_INFORMATION,
                                        nullptr, nullptr, wider, nullptr);
    ::LocalFree(wider);
    ::LocalFree(descriptor);
    if (error != ERROR_SUCCESS)
        throw std::system_error(static_cast<int>(error), std::system_category(),
                                "opening " + folder.string());
}

#else

testing::AssertionResult isPrivate(const std::filesystem::path& path)
{
    using std::filesystem::perms;
    // A folder needs the execute bit to be entered, a file does not. A stricter mode fails as
    // well: 0400 is not 0600.
    const perms expected =
        std::filesystem::is_directory(path) ? perms::owner_all : perms::owner_read | perms::owner_write;
    const perms actual = std::filesystem::status(path).permissions();
    if (actual == expected)
        return testing::AssertionSuccess();
    // The mode is printed in octal after a literal 0, so a folder left open reads as 0755.
    return testing::AssertionFailure() << path << " has mode 0" << std::oct << static_cast<unsigned>(actual);
}

void openToEveryone(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    // This changes the folder's own mode; what already lies in it keeps its modes.
    std::filesystem::permissions(folder, std::filesystem::perms(0755));
}

#endif

} // namespace keyferry::test
