/*
 * Turns the keymap record into text and back, and rebuilds from it the stock library a patched one
 * came from. Parsing feeds each accepted line through keepStock and recordInstalled, the same
 * calls that update a live record, so the limits of one table per build and a few installs per
 * stock library hold for a loaded file too. Installs are tied to stock tables only by the stock
 * library's digest. Position in `installed` stands for age, which formatting and parsing both
 * preserve.
 */
#include "language/keymap_record.h"

#include "language/keymap_table.h"
#include "layouts.h"
#include "safety/tablet_guard.h"

#include <algorithm>

namespace keyferry {

namespace {

constexpr std::string_view HEADER = "keyferry-keymaps 1";
constexpr std::string_view STOCK = "stock";
constexpr std::string_view INSTALLED = "installed";
// Two root partitions can each hold a library patched from one stock library;
// a few more keep a switch that was cut short from pushing out the one in use.
constexpr std::size_t INSTALLS_KEPT_PER_STOCK = 4;

// Upper-case digits are refused, because digests are compared as plain text, where "AB" and "ab"
// differ.
bool isDigest(std::string_view text)
{
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Nothing for an odd length or a digit outside 0-9 and a-f; "a5" becomes 10 << 4 | 5 = 165. An
// empty text gives an empty string, which parseStock turns down by its size.
std::optional<std::string> fromHex(std::string_view hex)
{
    if (hex.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t at = 0; at < hex.size(); at += 2) {
        const int high = hexValue(hex[at]), low = hexValue(hex[at + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.push_back(static_cast<char>(high << 4 | low));
    }
    return bytes;
}

std::string toHex(std::string_view bytes)
{
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // Through unsigned char, since a negative char would give a negative index; byte 0xE5
        // becomes 'e', then '5'.
        hex.push_back(DIGITS[static_cast<unsigned char>(c) >> 4]);
        hex.push_back(DIGITS[static_cast<unsigned char>(c) & 0xF]);
    }
    return hex;
}

// Splits at every single blank and keeps empty words, so a doubled or trailing blank raises the
// count and the line fails the four-word check of both parsers.
std::vector<std::string_view> words(std::string_view line)
{
    std::vector<std::string_view> result;
    std::size_t at = 0;
    while (at <= line.size()) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        result.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return result;
}

std::optional<StockTable> parseStock(const std::vector<std::string_view>& w)
{
    if (w.size() != 4 || w[0] != STOCK || !isDigest(w[1]) || !isDigest(w[2]))
        return std::nullopt;
    auto table = fromHex(w[3]);
    // A whole table is 16 * 211 = 3376 bytes, or 6752 hex digits; withKeymapTable would throw for
    // any other size.
    if (!table || table->size() != KEYMAP_TABLE_SIZE)
        return std::nullopt;
    return StockTable{std::string(w[1]), std::string(w[2]), std::move(*table)};
}

std::optional<InstalledLibrary> parseInstalled(const std::vector<std::string_view>& w)
{
    if (w.size() != 4 || w[0] != INSTALLED || !isDigest(w[1]) || !isDigest(w[3]) ||
        !layouts::findLayout(std::string(w[2])))
        return std::nullopt;
    return InstalledLibrary{std::string(w[1]), std::string(w[2]), std::string(w[3])};
}

} // namespace

std::optional<std::string> KeymapRecord::stockLibraryFor(std::string_view library) const
{
    // Tested here because buildDigest throws for a library this short.
    if (library.size() < KEYMAP_TABLE_END)
        return std::nullopt;
    const std::string build = buildDigest(library);
    for (const auto& kept : stock) {
        if (kept.build != build)
            continue;
        std::string candidate = withKeymapTable(library, kept.table);
        // An equal build digest speaks only for the bytes outside the table; hashing the rebuilt
        // library also catches a kept table that is not the right one.
        if (sha256Hex(candidate) == kept.stockDigest)
            return candidate;
    }
    return std::nullopt;
}

// The pointer goes into `installed`, so a later recordInstalled or forgetBuild can leave it
// dangling.
const InstalledLibrary* KeymapRecord::installedAs(std::string_view digest) const
{
    const auto it = std::find_if(installed.rbegin(), installed.rend(),
                                 [&](const InstalledLibrary& i) { return i.digest == digest; });
    return it == installed.rend() ? nullptr : &*it;
}

void KeymapRecord::keepStock(StockTable table)
{
    std::erase_if(stock, [&](const StockTable& kept) { return kept.build == table.build; });
    stock.push_back(std::move(table));
}

void KeymapRecord::recordInstalled(InstalledLibrary library)
{
    std::erase_if(installed, [&](const InstalledLibrary& i) { return i.digest == library.digest; });
    installed.push_back(std::move(library));
    // A copy: erasing the older installs moves the last one, and a reference with it.
    const std::string from = installed.back().stockDigest;
    auto kept = static_cast<std::size_t>(
        std::count_if(installed.begin(), installed.end(),
                      [&](const InstalledLibrary& i) { return i.stockDigest == from; }));
    // Walks from the oldest: with five installs of one stock library the first is erased, `kept`
    // falls to 4 and the loop ends, so the one just appended stays. Installs from other stock
    // libraries are stepped over.
    for (auto it = installed.begin(); kept > INSTALLS_KEPT_PER_STOCK && it != installed.end();) {
        if (it->stockDigest == from) {
            it = installed.erase(it);
            --kept;
        } else {
            ++it;
        }
    }
}

void KeymapRecord::forgetBuild(std::string_view build)
{
    // Collected before the tables are erased, since an install names its stock library but not its
    // build.
    std::vector<std::string> stockDigests;
    for (const auto& kept : stock)
        if (kept.build == build)
            stockDigests.push_back(kept.stockDigest);
    std::erase_if(stock, [&](const StockTable& kept) { return kept.build == build; });
    std::erase_if(installed, [&](const InstalledLibrary& i) {
        return std::find(stockDigests.begin(), stockDigests.end(), i.stockDigest) != stockDigests.end();
    });
}

std::string formatKeymapRecord(const KeymapRecord& record)
{
    std::string text = std::string(HEADER) + "\n";
    for (const auto& kept : record.stock)
        text +=
            std::string(STOCK) + " " + kept.build + " " + kept.stockDigest + " " + toHex(kept.table) + "\n";
    for (const auto& i : record.installed)
        text += std::string(INSTALLED) + " " + i.digest + " " + i.layoutKey + " " + i.stockDigest + "\n";
    return text;
}

// The header needs no case of its own: it has two words, so both parsers turn it down like an
// unknown line.
KeymapRecord parseKeymapRecord(std::string_view text)
{
    KeymapRecord record;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            break; // a line without its end was never written whole
        const auto w = words(text.substr(at, end - at));
        at = end + 1;
        if (auto kept = parseStock(w))
            record.keepStock(std::move(*kept));
        else if (auto installed = parseInstalled(w))
            record.recordInstalled(std::move(*installed));
    }
    return record;
}

} // namespace keyferry
