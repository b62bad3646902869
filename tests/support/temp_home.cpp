/*
 * Redirects the process's home variables to a temporary folder until the object is destroyed, and
 * reads or replaces whole files byte for byte.
 */
#include "temp_home.h"

#include <QDir>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace keyferry::test {

TempHome::TempHome()
    : m_oldHome(qgetenv("HOME"))
    , m_oldProfile(qgetenv("USERPROFILE"))
{
    const QByteArray home = QDir::toNativeSeparators(m_dir.path()).toLocal8Bit();
    qputenv("HOME", home);
#ifdef Q_OS_WIN
    qputenv("USERPROFILE", home);
#endif
}

TempHome::~TempHome()
{
    // Runs before m_dir is destroyed, so HOME stops naming the folder before it is deleted.
    qputenv("HOME", m_oldHome);
#ifdef Q_OS_WIN
    qputenv("USERPROFILE", m_oldProfile);
#endif
}

std::filesystem::path TempHome::path() const
{
    // Goes through UTF-16, so the characters of the path don't depend on the locale's 8-bit
    // encoding.
    return std::filesystem::path(QDir::toNativeSeparators(m_dir.path()).toStdU16String());
}

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    // An empty file sets failbit on text, yet str() still returns an empty string.
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::filesystem::path& path, const std::string& content)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace keyferry::test
