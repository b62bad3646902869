#pragma once

// Whole-file SFTP transfers (protocol version 3) on one channel of a connection.
//
// Requests are pipelined both ways, so a transfer costs a few round trips
// rather than one per block, and every wait follows the connection's slicing
// rule. A peer that stops answering for STALL_LIMIT seconds fails the transfer.

#include "ssh_connection.h"

#include <memory>
#include <string>
#include <string_view>

namespace keyferry::sftp {

inline constexpr double STALL_LIMIT = 15;

// Creates or empties the remote file and writes the bytes as they are.
void write_file(const std::shared_ptr<Connection>& connection, const std::string& remote_path,
                std::string_view data);

// Reads the remote file whole, as raw bytes.
std::string read_file(const std::shared_ptr<Connection>& connection, const std::string& remote_path);

} // namespace keyferry::sftp
