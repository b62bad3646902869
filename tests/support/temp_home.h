#pragma once

#include <QTemporaryDir>

#include <filesystem>
#include <string>

namespace keyferry::test {

// Points HOME at a fresh folder for the life of the object.
class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    std::filesystem::path path() const;

private:
    QTemporaryDir m_dir;
    std::string m_oldHome;
};

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& content);

} // namespace keyferry::test
