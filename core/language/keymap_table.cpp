#include "language/keymap_table.h"

#include "layouts.h"
#include "safety/tablet_guard.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace keyferry {

namespace {

struct Target {
    uint16_t keycode;
    uint16_t plain;
    uint16_t shift;
    uint32_t plainQt;
    uint32_t shiftQt;
};

// The stock table has dead accents on these two keys; without a row of the
// layout they get the US brackets.
constexpr Target DEAD_KEY_DEFAULTS[] = {
    {26, 0x5B, 0x7B, 0x5B, 0x7B},
    {27, 0x5D, 0x7D, 0x5D, 0x7D},
};

uint16_t readU16(const std::string& data, std::size_t at)
{
    return static_cast<uint16_t>(static_cast<unsigned char>(data[at]) |
                                 static_cast<unsigned char>(data[at + 1]) << 8);
}

uint32_t readU32(const std::string& data, std::size_t at)
{
    return readU16(data, at) | static_cast<uint32_t>(readU16(data, at + 2)) << 16;
}

void writeU16(std::string& data, std::size_t at, uint16_t value)
{
    data[at] = static_cast<char>(value & 0xFF);
    data[at + 1] = static_cast<char>(value >> 8);
}

void writeU32(std::string& data, std::size_t at, uint32_t value)
{
    writeU16(data, at, static_cast<uint16_t>(value & 0xFFFF));
    writeU16(data, at + 2, static_cast<uint16_t>(value >> 16));
}

// One level of one key: the character always; the Qt key code and the
// dead-key mark only where a dead key comes or goes, so that Ctrl shortcuts,
// which follow the Qt key code, keep their US places.
void patchLevel(std::string& data, std::size_t entry, uint16_t codePoint, uint32_t qtCode)
{
    writeU16(data, entry + 2, codePoint);
    const uint32_t current = readU32(data, entry + 4);
    if (layouts::isDeadKey(qtCode)) {
        writeU32(data, entry + 4, qtCode);
        writeU16(data, entry + 10, 1);
    } else if (layouts::isDeadKey(current)) {
        writeU32(data, entry + 4, qtCode);
        writeU16(data, entry + 10, 0);
    }
}

std::vector<Target> targetsOf(const layouts::Layout& layout)
{
    std::vector<Target> targets;
    for (const auto& m : layout.letters)
        targets.push_back({m.keycode, m.lower, m.upper, m.qtKey, m.qtKey});
    for (const auto& m : layout.punct)
        targets.push_back({m.keycode, m.plain, m.shift, m.plainQt, m.shiftQt});
    for (const auto& d : DEAD_KEY_DEFAULTS)
        if (std::none_of(targets.begin(), targets.end(),
                         [&](const Target& t) { return t.keycode == d.keycode; }))
            targets.push_back(d);
    return targets;
}

// One table this program knows: the stock one (empty key) or a layout's patch of it.
struct KnownTable {
    std::string layoutKey;
    std::string table;
    std::string digest;
};

const std::vector<KnownTable>& knownTables()
{
    static const std::vector<KnownTable> tables = [] {
        std::vector<KnownTable> known;
        const std::string& stock = stockKeymapTable();
        known.push_back({{}, stock, sha256Hex(stock)});
        for (const auto& [key, name, producer] : layouts::layouts()) {
            std::string patched = stock;
            patchKeymapTable(patched, 0, key);
            known.push_back({key, patched, sha256Hex(patched)});
        }
        return known;
    }();
    return tables;
}

template <class Matches> KeymapIdentity identify(Matches matches)
{
    KeymapIdentity identity;
    for (const auto& known : knownTables()) {
        if (!matches(known))
            continue;
        if (known.layoutKey.empty()) {
            identity.kind = KeymapIdentity::Kind::Stock;
            return identity;
        }
        identity.kind = KeymapIdentity::Kind::Layout;
        identity.layoutKeys.push_back(known.layoutKey);
    }
    return identity;
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

int patchKeymapTable(std::string& data, std::size_t offset, const std::string& layoutKey,
                     std::vector<uint16_t>* missingKeycodes)
{
    const auto targets = targetsOf(layouts::getLayoutMappings(layoutKey));
    if (data.size() < offset + KEYMAP_TABLE_SIZE)
        throw std::runtime_error("The display library is too short to hold its keyboard table (" +
                                 std::to_string(data.size()) + " bytes)");

    // Each target key's entries, in table order, with their modifier bytes.
    std::map<uint16_t, std::vector<std::pair<std::size_t, uint8_t>>> groups;
    for (const auto& t : targets)
        groups[t.keycode];
    for (std::size_t i = 0; i < ENTRY_COUNT; ++i) {
        const std::size_t at = offset + ENTRY_SIZE * i;
        if (const auto it = groups.find(readU16(data, at)); it != groups.end())
            it->second.emplace_back(at, static_cast<uint8_t>(data[at + 8]));
    }

    int count = 0;
    for (const auto& t : targets) {
        auto& group = groups[t.keycode];
        if (group.empty()) {
            if (missingKeycodes)
                missingKeycodes->push_back(t.keycode);
            continue;
        }
        // The lowest modifier byte is the plain level and the next the Shift
        // level, whatever their values; ties keep table order.
        std::stable_sort(group.begin(), group.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
        patchLevel(data, group[0].first, t.plain, t.plainQt);
        ++count;
        if (group.size() >= 2) {
            patchLevel(data, group[1].first, t.shift, t.shiftQt);
            ++count;
        }
    }
    return count;
}

bool KeymapIdentity::carries(std::string_view layoutKey) const
{
    return std::find(layoutKeys.begin(), layoutKeys.end(), layoutKey) != layoutKeys.end();
}

std::string KeymapIdentity::name(std::string_view preferred) const
{
    switch (kind) {
    case Kind::Stock: return "stock";
    case Kind::Layout: return carries(preferred) ? std::string(preferred) : layoutKeys.front();
    case Kind::Unknown: break;
    }
    return "unknown";
}

KeymapIdentity identifyKeymapTable(std::string_view table)
{
    return identify([&](const KnownTable& known) { return table == known.table; });
}

KeymapIdentity identifyLibraryTable(std::string_view library)
{
    if (library.size() < US_KEYMAP_OFFSET + KEYMAP_TABLE_SIZE)
        return {};
    return identifyKeymapTable(library.substr(US_KEYMAP_OFFSET, KEYMAP_TABLE_SIZE));
}

KeymapIdentity identifyKeymapDigest(std::string_view sha256Hex)
{
    return identify([&](const KnownTable& known) { return sha256Hex == known.digest; });
}

std::optional<std::string> stockLibraryOf(const std::string& library)
{
    if (!identifyLibraryTable(library).isKnown())
        return std::nullopt;
    std::string stock = library;
    stock.replace(US_KEYMAP_OFFSET, KEYMAP_TABLE_SIZE, stockKeymapTable());
    return stock;
}

bool sameBuild(std::string_view a, std::string_view b)
{
    constexpr std::size_t end = US_KEYMAP_OFFSET + KEYMAP_TABLE_SIZE;
    return a.size() == b.size() && a.size() >= end &&
           a.substr(0, US_KEYMAP_OFFSET) == b.substr(0, US_KEYMAP_OFFSET) && a.substr(end) == b.substr(end);
}

std::string tableDigestCommand(const std::string& libraryPath)
{
    static_assert(US_KEYMAP_OFFSET % ENTRY_SIZE == 0, "dd skips whole entries");
    return "dd if=" + libraryPath + " bs=" + std::to_string(ENTRY_SIZE) +
           " skip=" + std::to_string(US_KEYMAP_OFFSET / ENTRY_SIZE) +
           " count=" + std::to_string(ENTRY_COUNT) + " 2>/dev/null | sha256sum";
}

std::string sha256FromOutput(std::string_view out)
{
    constexpr std::size_t DIGITS = 64;
    if (out.size() < DIGITS || !std::all_of(out.begin(), out.begin() + DIGITS, isHexDigit))
        return {};
    if (out.size() > DIGITS && out[DIGITS] != ' ' && out[DIGITS] != '\n' && out[DIGITS] != '\t')
        return {};
    std::string digest(out.substr(0, DIGITS));
    std::transform(digest.begin(), digest.end(), digest.begin(),
                   [](char c) { return c >= 'A' && c <= 'F' ? static_cast<char>(c - 'A' + 'a') : c; });
    return digest;
}

} // namespace keyferry
