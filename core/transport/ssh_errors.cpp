#include "transport/ssh_errors.h"

#include <array>
#include <charconv>

namespace keyferry {

std::string format_seconds(double seconds)
{
    std::array<char, 32> buf{};
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), seconds);
    return ec == std::errc() ? std::string(buf.data(), end) : std::to_string(seconds);
}

CommandTimeoutError::CommandTimeoutError(double timeout, const std::string& cmd)
    : std::runtime_error("Command timed out after " + format_seconds(timeout) + "s: " + cmd)
{
}

HostKeyChangedError::HostKeyChangedError(std::string address_, std::string key_type_, std::string key_base64_,
                                         std::string fingerprint_)
    : SshError("The Move's SSH key has changed since the last connection.\n"
               "This is expected after a software update of the tablet. If you did not update it,"
               " someone may be intercepting the connection.\nNew key fingerprint: " +
               fingerprint_ +
               "\nTo trust the new key, remove the old one for this address and connect again.")
    , address(std::move(address_))
    , key_type(std::move(key_type_))
    , key_base64(std::move(key_base64_))
    , fingerprint(std::move(fingerprint_))
{
}

} // namespace keyferry
