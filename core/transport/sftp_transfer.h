#pragma once

// Whole-file SFTP transfers (protocol version 3) on one channel of a connection.
//
// Requests are pipelined both ways, so a transfer costs a few round trips
// rather than one per block, and every wait follows the connection's slicing
// rule. A peer that stops answering for STALL_LIMIT seconds fails the transfer.

#include "transport/ssh_connection.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace keyferry::sftp {

inline constexpr double STALL_LIMIT = 15;

// --- Reading the server's replies (SshError when one is malformed) -----------

// One message as received; `body` (after the type and id) points into the
// buffer it was parsed from.
struct Packet {
    uint8_t type = 0;
    uint32_t id = 0;
    std::string_view body;
};

// The first whole message of `bytes`, and its size in `size`; nullopt (size
// 0) while more bytes are needed. The version reply has no id.
std::optional<Packet> parsePacket(std::string_view bytes, bool hasId, std::size_t& size);
// Throws the server's status as an error unless it is OK.
void expectOk(const Packet& p, const std::string& path);
uint32_t statusCode(const Packet& p);
// The handle of an OPEN reply; the server's error otherwise.
std::string handleOf(const Packet& p, const std::string& path);
// The bytes of a DATA reply.
std::string_view dataOf(const Packet& p);
// The size an ATTRS reply gives, if it gives one.
std::optional<uint64_t> sizeOfAttrs(const Packet& p);

// Creates or empties the remote file and writes the bytes as they are.
void writeFile(const std::shared_ptr<Connection>& connection, const std::string& remotePath,
               std::string_view data);

// Reads the remote file whole, as raw bytes.
std::string readFile(const std::shared_ptr<Connection>& connection, const std::string& remotePath);

} // namespace keyferry::sftp
