// The SFTP reply parser on arbitrary server output: every malformed reply is
// an SshError, never a crash or a read outside the bytes received.
#include "transport/sftp_transfer.h"
#include "transport/ssh_errors.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace keyferry;
    if (size == 0)
        return 0;
    // The first byte says whether the first message is the version reply (no id).
    bool has_id = data[0] & 1;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string_view rest(bytes);
    try {
        for (;;) {
            std::size_t used = 0;
            const auto packet = sftp::parsePacket(rest, has_id, used);
            if (!packet)
                break;
            if (used == 0 || used > rest.size())
                std::abort();
            const auto checks = {+[](const sftp::Packet& p) { sftp::expectOk(p, "/f"); },
                                 +[](const sftp::Packet& p) { sftp::statusCode(p); },
                                 +[](const sftp::Packet& p) { sftp::handleOf(p, "/f"); },
                                 +[](const sftp::Packet& p) { sftp::dataOf(p); },
                                 +[](const sftp::Packet& p) { sftp::sizeOfAttrs(p); }};
            for (const auto check : checks) {
                try {
                    check(*packet);
                } catch (const SshError&) {
                }
            }
            rest.remove_prefix(used);
            has_id = true;
        }
    } catch (const SshError&) {
    }
    return 0;
}
