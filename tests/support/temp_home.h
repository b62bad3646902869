#pragma once

#include <QTemporaryDir>

#include <filesystem>
#include <string>

namespace keyferry::test {

// Points the user's home folder at a fresh one for the life of the object:
// HOME, and on Windows USERPROFILE, where the program keeps its settings.
class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    std::filesystem::path path() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome;
    QByteArray m_oldProfile;
};

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& content);

} // namespace keyferry::test
