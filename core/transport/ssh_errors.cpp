/*
 * Builds the changed-host-key error, copying the fingerprint into the base class's arguments
 * before the last initialiser moves it into the member.
 */
#include "transport/ssh_errors.h"

namespace keyferry {

HostKeyChangedError::HostKeyChangedError(std::string host, std::string type, std::string base64,
                                         std::string newFingerprint)
    : SshError(FailureCode::HostKeyChanged, {newFingerprint})
    , address(std::move(host))
    , keyType(std::move(type))
    , keyBase64(std::move(base64))
    , fingerprint(std::move(newFingerprint))
{
}

} // namespace keyferry
