#include "temp_home.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace keyferry::test {

TempHome::TempHome()
{
    if (const char* home = std::getenv("HOME"))
        m_oldHome = home;
    ::setenv("HOME", m_dir.path().toStdString().c_str(), 1);
}

TempHome::~TempHome()
{
    ::setenv("HOME", m_oldHome.c_str(), 1);
}

std::filesystem::path TempHome::path() const
{
    return m_dir.path().toStdString();
}

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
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
