// The known-hosts parser on arbitrary file contents: a key is found only for
// an address a line really names, and what it returns came from that line.
#include "transport/known_hosts.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace keyferry::knownHosts;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto lines = splitLines(text);
    std::string first_word = lines.empty() ? std::string() : lines.front().substr(0, lines.front().find(' '));
    for (const std::string& address : {std::string("10.11.99.1"), first_word}) {
        const auto key = findIn(lines, address);
        if (!key)
            continue;
        if (address.empty() || address.starts_with('#') || key->type.empty() || key->base64.empty() ||
            text.find(address) == std::string::npos || text.find(key->base64) == std::string::npos)
            std::abort();
    }
    return 0;
}
