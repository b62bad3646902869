#include "temp_home.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace keyferry::test {

TempHome::TempHome()
{
    if (const char* home = std::getenv("HOME"))
        old_home_ = home;
    ::setenv("HOME", dir_.path().toStdString().c_str(), 1);
}

TempHome::~TempHome()
{
    ::setenv("HOME", old_home_.c_str(), 1);
}

std::filesystem::path TempHome::path() const
{
    return dir_.path().toStdString();
}

std::string read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_file(const std::filesystem::path& path, const std::string& content)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace keyferry::test
