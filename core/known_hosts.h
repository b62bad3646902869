#pragma once

// The program's own host-key file: OpenSSH line format, one line per address,
// "{address} {key type} {base64 key}". Lines it does not understand are kept.

#include <filesystem>
#include <optional>
#include <string>

namespace keyferry::known_hosts {

struct HostKey {
    std::string type;   // "ssh-ed25519", "ecdsa-sha2-nistp256", "ssh-rsa"
    std::string base64; // the key blob as OpenSSH writes it

    bool operator==(const HostKey&) const = default;
};

// The key recorded for the address, if any.
std::optional<HostKey> lookup(const std::filesystem::path& file, const std::string& address);

// Appends a line for the address; creates the file and its folder when needed.
void remember(const std::filesystem::path& file, const std::string& address, const HostKey& key);

// Removes every line for the address. Returns whether any was removed.
bool forget(const std::filesystem::path& file, const std::string& address);

} // namespace keyferry::known_hosts
