/*
 * Patches keyboard layouts into the display library's fixed-size keymap table and works out from a
 * table's bytes which layout it holds. A layout's rows become targets, built once in targetsFor;
 * patchKeymapTable finds the entries of each target key and writes them through patchLevel.
 * identifyKeymapTable runs that same patch on a copy and looks for a difference, so a change to
 * what patching writes also changes what is recognised. The other functions cut the table out of a
 * library, put one in, hash the bytes around it, or read it and digests from command output.
 */
#include "language/keymap_table.h"

#include "layouts.h"
#include "outcome/device_error.h"

#include <QCryptographicHash>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

namespace keyferry {

namespace {

// What one key is to give: a character and a Qt key code for the plain level, and the same for the
// Shift level.
struct Target {
    uint16_t keycode;
    uint16_t plain;
    uint16_t shift;
    uint32_t plainQt;
    uint32_t shiftQt;
};

// The firmware's table has dead accents on these two keys; without a row of
// the layout they get the US brackets.
constexpr Target DEAD_KEY_DEFAULTS[] = {
    {26, 0x5B, 0x7B, 0x5B, 0x7B},
    {27, 0x5D, 0x7D, 0x5D, 0x7D},
};

// Low byte first: E5 00 reads as 0x00E5. The casts keep a byte of 0x80 or more from being
// sign-extended into the high bits.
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
    // An entry holds its keycode at byte 0, the character at 2, the Qt key code at 4, the modifier
    // byte at 8 and the dead-key mark at 10. Keycode and modifiers are never written, so a patched
    // table can be patched again and its entries are found and ordered as before.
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
    // A letter has one Qt key code for both levels, unlike the punctuation rows.
    for (const auto& m : layout.letters)
        targets.push_back({m.keycode, m.lower, m.upper, m.qtKey, m.qtKey});
    for (const auto& m : layout.punct)
        targets.push_back({m.keycode, m.plain, m.shift, m.plainQt, m.shiftQt});
    // Has to come after the layout's own rows, since a default goes in only for a keycode that
    // none of them claims.
    for (const auto& d : DEAD_KEY_DEFAULTS)
        if (std::none_of(targets.begin(), targets.end(),
                         [&](const Target& t) { return t.keycode == d.keycode; }))
            targets.push_back(d);
    return targets;
}

// Every layout's targets, built once: a table is told by patching it for
// each layout in turn.
const std::vector<Target>& targetsFor(const std::string& layoutKey)
{
    // Not changed once built, so the returned references stay valid until the program's statics
    // are destroyed; the language makes the first initialisation thread-safe.
    static const std::map<std::string, std::vector<Target>> all = [] {
        std::map<std::string, std::vector<Target>> targets;
        for (const auto& entry : layouts::layouts())
            targets.emplace(entry.key, targetsOf(entry.produce()));
        return targets;
    }();
    const auto it = all.find(layoutKey);
    if (it == all.end()) {
        layouts::getLayoutMappings(layoutKey); // throws the catalogue's own error
        throw std::invalid_argument("Unknown layout: " + layoutKey);
    }
    return it->second;
}

// Sorted, as std::includes in identifyKeymapTable needs its ranges to be.
std::set<uint16_t> keycodesOf(const std::vector<Target>& targets)
{
    std::set<uint16_t> keycodes;
    for (const auto& t : targets)
        keycodes.insert(t.keycode);
    return keycodes;
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Only for characters isHexDigit accepts; setting bit 0x20 turns 'F' into 'f', which gives 15.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    return (c | 0x20) - 'a' + 10;
}

} // namespace

int patchKeymapTable(std::string& data, std::size_t offset, const std::string& layoutKey,
                     std::vector<uint16_t>* missingKeycodes)
{
    const auto& targets = targetsFor(layoutKey);
    // Tested before the first write, so a throw leaves `data` as it was.
    if (data.size() < offset + KEYMAP_TABLE_SIZE)
        throw DeviceError(FailureCode::LibraryTooShort, {std::to_string(data.size())});

    // Each target key's entries, in table order, with their modifier bytes.
    std::map<uint16_t, std::vector<std::pair<std::size_t, uint8_t>>> groups;
    // Enters every wanted keycode first, so the scan below passes over other entries, and a key
    // the table lacks shows up as an empty group.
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
        // With modifier bytes 4, 0 and 1, the entries with 0 and 1 are patched and the one with 4
        // keeps its bytes. A key with a single entry gets its plain level alone and adds 1 to the
        // count.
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
    if (kind == Kind::Stock)
        return "stock";
    // front() relies on the kind being Layout only when there is at least one key, as
    // identifyKeymapTable sets it.
    return carries(preferred) ? std::string(preferred) : layoutKeys.front();
}

KeymapIdentity identifyKeymapTable(std::string_view table)
{
    if (table.size() != KEYMAP_TABLE_SIZE)
        throw std::invalid_argument("a keymap table is " + std::to_string(KEYMAP_TABLE_SIZE) + " bytes long");
    const std::string original(table);
    std::vector<std::pair<std::string, std::set<uint16_t>>> carried; // layout, the keys it sets
    for (const auto& entry : layouts::layouts()) {
        std::string patched = original;
        // The count test keeps out a layout none of whose keys are in the table, since that patch
        // would change nothing either. Where neither the layout nor the table has a dead key, the
        // Qt key code is not written and so has no say here.
        if (patchKeymapTable(patched, 0, entry.key) > 0 && patched == original)
            carried.emplace_back(entry.key, keycodesOf(targetsFor(entry.key)));
    }
    // A layout that sets some of another's keys to the same values (US to
    // the UK's) is carried by every table that carries the other; the table
    // is the one that sets more.
    KeymapIdentity identity;
    for (const auto& candidate : carried) {
        const std::set<uint16_t>& keycodes = candidate.second;
        const bool inAnother = std::any_of(carried.begin(), carried.end(), [&](const auto& other) {
            // Only a strictly larger set that contains this one counts: {26, 27} gives way to {26,
            // 27, 40}, while two layouts with equal sets both stay. The largest set is never
            // dropped, so a table that carries anything ends up with at least one layout key.
            return other.second.size() > keycodes.size() &&
                   std::includes(other.second.begin(), other.second.end(), keycodes.begin(), keycodes.end());
        });
        if (!inAnother)
            identity.layoutKeys.push_back(candidate.first);
    }
    if (!identity.layoutKeys.empty())
        identity.kind = KeymapIdentity::Kind::Layout;
    return identity;
}

KeymapIdentity identifyLibraryTable(std::string_view library)
{
    return identifyKeymapTable(keymapTableOf(library));
}

// The result is a view into `library` and lives only as long as those bytes do.
std::string_view keymapTableOf(std::string_view library)
{
    if (library.size() < KEYMAP_TABLE_END)
        throw std::invalid_argument("the library is too short to hold its keymap table");
    return library.substr(US_KEYMAP_OFFSET, KEYMAP_TABLE_SIZE);
}

std::string withKeymapTable(std::string_view library, std::string_view table)
{
    if (library.size() < KEYMAP_TABLE_END || table.size() != KEYMAP_TABLE_SIZE)
        throw std::invalid_argument("a keymap table goes whole into a library long enough to hold it");
    std::string result(library);
    // The lengths are equal, so every byte outside the table keeps its place and buildDigest its
    // value.
    result.replace(US_KEYMAP_OFFSET, KEYMAP_TABLE_SIZE, table);
    return result;
}

std::string buildDigest(std::string_view library)
{
    if (library.size() < KEYMAP_TABLE_END)
        throw std::invalid_argument("the library is too short to hold its keymap table");
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Covers bytes 0 to 151727, then 155104 to the end; the second part is empty for a library
    // that ends with its table.
    hash.addData(QByteArrayView(library.data(), static_cast<qsizetype>(US_KEYMAP_OFFSET)));
    hash.addData(QByteArrayView(library.data() + KEYMAP_TABLE_END,
                                static_cast<qsizetype>(library.size() - KEYMAP_TABLE_END)));
    return hash.result().toHex().toStdString();
}

std::string tableDumpCommand(const std::string& libraryPath)
{
    static_assert(US_KEYMAP_OFFSET % ENTRY_SIZE == 0, "dd skips whole entries");
    // Skips 151728 / 16 = 9483 entries and reads 211. Without -v, od would fold repeated lines
    // into "*", which tableFromDump refuses. A missing or short library yields too few bytes and
    // is refused there as well.
    return "dd if=" + libraryPath + " bs=" + std::to_string(ENTRY_SIZE) +
           " skip=" + std::to_string(US_KEYMAP_OFFSET / ENTRY_SIZE) +
           " count=" + std::to_string(ENTRY_COUNT) + " 2>/dev/null | od -An -v -tx1";
}

std::optional<std::string> tableFromDump(std::string_view dump)
{
    // od prints two hex digits per byte, separated by blanks and line ends.
    std::string table;
    table.reserve(KEYMAP_TABLE_SIZE);
    for (std::size_t at = 0; at < dump.size();) {
        const char c = dump[at];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            ++at;
            continue;
        }
        // Also refuses a lone digit at the end of the dump and any byte beyond a full table.
        if (at + 1 >= dump.size() || !isHexDigit(c) || !isHexDigit(dump[at + 1]) ||
            table.size() == KEYMAP_TABLE_SIZE)
            return std::nullopt;
        // A third digit in a row, as in "0a1", is not od's one-byte format, and pairing digits
        // regardless would shift every later byte.
        if (at + 2 < dump.size() && isHexDigit(dump[at + 2]))
            return std::nullopt;
        table.push_back(static_cast<char>(hexValue(c) << 4 | hexValue(dump[at + 1])));
        at += 2;
    }
    if (table.size() != KEYMAP_TABLE_SIZE)
        return std::nullopt;
    return table;
}

std::string sha256FromOutput(std::string_view out)
{
    constexpr std::size_t DIGITS = 64;
    if (out.size() < DIGITS || !std::all_of(out.begin(), out.begin() + DIGITS, isHexDigit))
        return {};
    // A 65th digit or other text run on to the digest means this is not sha256sum's output;
    // exactly 64 digits with nothing after them pass.
    if (out.size() > DIGITS && out[DIGITS] != ' ' && out[DIGITS] != '\n' && out[DIGITS] != '\t')
        return {};
    std::string digest(out.substr(0, DIGITS));
    // Lower case is the form the keymap record accepts and compares as text.
    std::transform(digest.begin(), digest.end(), digest.begin(),
                   [](char c) { return c >= 'A' && c <= 'F' ? static_cast<char>(c - 'A' + 'a') : c; });
    return digest;
}

} // namespace keyferry
