#pragma once

// The program's own host-key file: OpenSSH line format, one line per address,
// "{address} {key type} {base64 key}". Lines it does not understand are kept.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace keyferry::knownHosts {

struct HostKey {
    std::string type;   // "ssh-ed25519", "ecdsa-sha2-nistp256", "ssh-rsa"
    std::string base64; // the key blob as OpenSSH writes it

    bool operator==(const HostKey&) const = default;
};

// The lines of a known-hosts file's text, without their line ends.
std::vector<std::string> splitLines(const std::string& text);

// The key the lines record for the address, if any.
std::optional<HostKey> findIn(const std::vector<std::string>& lines, const std::string& address);

// The key recorded for the address, if any.
std::optional<HostKey> lookup(const std::filesystem::path& file, const std::string& address);

// Appends a line for the address; creates the file and its folder when needed.
void remember(const std::filesystem::path& file, const std::string& address, const HostKey& key);

// Removes every line for the address. Returns whether any was removed.
bool forget(const std::filesystem::path& file, const std::string& address);

} // namespace keyferry::knownHosts
