#include "transport/ssh_errors.h"

#include <array>
#include <charconv>

namespace keyferry {

std::string formatSeconds(double seconds)
{
    std::array<char, 32> buf{};
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), seconds);
    return ec == std::errc() ? std::string(buf.data(), end) : std::to_string(seconds);
}

CommandTimeoutError::CommandTimeoutError(double timeout, const std::string& cmd)
    : std::runtime_error("Command timed out after " + formatSeconds(timeout) + "s: " + cmd)
{
}

HostKeyChangedError::HostKeyChangedError(std::string host, std::string type, std::string base64,
                                         std::string newFingerprint)
    : SshError("The Move's SSH key has changed since the last connection.\n"
               "This is expected after a software update of the tablet. If you did not update it,"
               " someone may be intercepting the connection.\nNew key fingerprint: " +
               newFingerprint +
               "\nTo trust the new key, remove the old one for this address and connect again.")
    , address(std::move(host))
    , keyType(std::move(type))
    , keyBase64(std::move(base64))
    , fingerprint(std::move(newFingerprint))
{
}

} // namespace keyferry
