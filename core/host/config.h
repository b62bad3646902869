#pragma once

// The desktop side's memory between runs: one JSON settings file in the
// user's home folder, and the SSH password in the platform credential store.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace keyferry::config {

// Text keys to JSON values, in the order the keys were first put in.
using Settings = nlohmann::ordered_json;

// The user's home folder: %USERPROFILE% on Windows, $HOME elsewhere.
std::filesystem::path homeDir();
// The folder `.keyferry` in it, and the settings file in that.
std::filesystem::path configDir();
std::filesystem::path configFile();
// The host keys of the tablets connected to, beside the settings.
std::filesystem::path knownHostsFile();

// The seven keys every settings map starts from, in file order.
const Settings& defaults();

struct LoadReport {
    // Where an unreadable settings file was moved; empty when nothing was moved.
    std::filesystem::path movedAside;
};

// Reads the settings file over the defaults. A file that is not a JSON object
// is moved aside (reported through `report`) and the defaults are returned.
Settings load(LoadReport* report = nullptr);

// The settings a file's bytes hold over the defaults; nullopt when they are
// not a JSON object. Values of the wrong type are ignored.
std::optional<Settings> parseSettings(std::string_view bytes);

// The text with every legacy `password_b64` value emptied, however broken the
// rest: what an unreadable settings file keeps when it is moved aside.
std::string withoutLegacyPassword(const std::string& text);

// Writes the whole map, atomically: a crash never leaves a half-written file.
// Throws std::runtime_error when the folder or the file cannot be written.
void save(const Settings& settings);

// The legacy `password_b64` value, decoded; empty when there is none.
std::string legacyPassword(const Settings& settings);

// Reads that tolerate a missing key or a value of another type.
std::string textValue(const Settings& settings, const std::string& key, const std::string& fallback = {});
bool flagValue(const Settings& settings, const std::string& key);

} // namespace keyferry::config
