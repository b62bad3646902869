/*
 * Looks up, adds and removes host keys in a text file with one key per line. Each call reads the
 * whole file afresh, and a change rewrites it whole through an atomic write, so nothing is cached
 * between calls. Lines that do not parse are passed over in searches but survive rewrites.
 */
#include "transport/known_hosts.h"

#include "host/local_files.h"
#include "outcome/device_error.h"

#include <QFile>

#include <sstream>
#include <stdexcept>
#include <vector>

namespace keyferry::knownHosts {

namespace {

std::vector<std::string> readLines(const std::filesystem::path& file)
{
    QFile in(qpath(file));
    // A missing file counts as empty, so a lookup finds nothing and remember can start a new one.
    if (!in.exists())
        return {};
    if (!in.open(QIODevice::ReadOnly))
        throw DeviceError(FailureCode::LocalReadFailed, {file.string()}, in.errorString().toStdString());
    return splitLines(in.readAll().toStdString());
}

// Every line gets a plain LF, so a file that had CR LF ends loses them on its first rewrite.
void writeLines(const std::filesystem::path& file, const std::vector<std::string>& lines)
{
    createPrivateFolder(file.parent_path());
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    if (const QString error = writeAtomically(file, text); !error.isEmpty())
        throw DeviceError(FailureCode::LocalWriteFailed, {file.string()}, error.toStdString());
}

struct Fields {
    std::string address, type, base64;
};

// Needs three words separated by whitespace; further ones, such as a trailing key comment, are
// ignored. Blank, shorter and '#' lines give nullopt.
std::optional<Fields> parse(const std::string& line)
{
    std::istringstream in(line);
    Fields f;
    if (!(in >> f.address >> f.type >> f.base64) || f.address.starts_with('#'))
        return std::nullopt;
    return f;
}

} // namespace

// The address must match exactly, and the first matching line wins.
std::optional<HostKey> findIn(const std::vector<std::string>& lines, const std::string& address)
{
    for (const auto& line : lines)
        if (auto f = parse(line); f && f->address == address)
            return HostKey{f->type, f->base64};
    return std::nullopt;
}

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // "a\r\n\r\nb\n" gives "a", "" and "b": blank lines stay, but the final line end adds none.
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::optional<HostKey> lookup(const std::filesystem::path& file, const std::string& address)
{
    return findIn(readLines(file), address);
}

void remember(const std::filesystem::path& file, const std::string& address, const HostKey& key)
{
    auto lines = readLines(file);
    // An earlier line for the same address would still be found first, so replacing a key takes a
    // call to forget beforehand.
    lines.push_back(address + " " + key.type + " " + key.base64);
    writeLines(file, lines);
}

bool forget(const std::filesystem::path& file, const std::string& address)
{
    auto lines = readLines(file);
    const auto removed = std::erase_if(lines, [&](const std::string& line) {
        const auto f = parse(line);
        return f && f->address == address;
    });
    // Without a match the file is not rewritten.
    if (removed)
        writeLines(file, lines);
    return removed > 0;
}

} // namespace keyferry::knownHosts
