#include "transport/sftp_transfer.h"

#include "transport/ssh_errors.h"

#include <QLoggingCategory>

#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <optional>

namespace keyferry::sftp {

namespace {

Q_LOGGING_CATEGORY(lcSftp, "keyferry.sftp")

// How long the server may take to end the session after the last reply.
constexpr double CLOSE_WAIT_LIMIT = 5;

// Message types and status codes of SFTP version 3.
enum : uint8_t {
    FXP_INIT = 1,
    FXP_VERSION = 2,
    FXP_OPEN = 3,
    FXP_CLOSE = 4,
    FXP_READ = 5,
    FXP_WRITE = 6,
    FXP_FSTAT = 8,
    FXP_STATUS = 101,
    FXP_HANDLE = 102,
    FXP_DATA = 103,
    FXP_ATTRS = 105,
};
enum : uint32_t { FX_OK = 0, FX_EOF = 1 };
enum : uint32_t { FILEXFER_ATTR_SIZE = 0x01 };
enum : uint32_t { FXF_READ = 0x01, FXF_WRITE = 0x02, FXF_CREAT = 0x08, FXF_TRUNC = 0x10 };

// OpenSSH's server drops messages over 256 KiB: a write stays below that.
constexpr std::size_t WRITE_BLOCK = std::size_t{255} * 1024;
constexpr std::size_t WRITES_IN_FLIGHT = 8;
constexpr uint32_t READ_BLOCK = 32 * 1024;
constexpr std::size_t READS_IN_FLIGHT = 64;

const char* statusText(uint32_t code)
{
    switch (code) {
    case 1: return "End of file";
    case 2: return "No such file";
    case 3: return "Permission denied";
    case 4: return "Failure";
    case 5: return "Bad message";
    case 6: return "No connection";
    case 7: return "Connection lost";
    case 8: return "Operation unsupported";
    default: return "Unknown error";
    }
}

class Writer {
public:
    explicit Writer(uint8_t type) { u32(0).u8(type); }
    Writer& u8(uint8_t v)
    {
        bytes.push_back(static_cast<char>(v));
        return *this;
    }
    Writer& u32(uint32_t v)
    {
        for (int shift = 24; shift >= 0; shift -= 8)
            u8(static_cast<uint8_t>(v >> shift));
        return *this;
    }
    Writer& u64(uint64_t v) { return u32(static_cast<uint32_t>(v >> 32)).u32(static_cast<uint32_t>(v)); }
    Writer& str(std::string_view s)
    {
        u32(static_cast<uint32_t>(s.size()));
        bytes.append(s);
        return *this;
    }
    // The finished packet with its length prefix filled in.
    std::string& done()
    {
        const auto len = static_cast<uint32_t>(bytes.size() - 4);
        for (int i = 0; i < 4; ++i)
            bytes[static_cast<std::size_t>(i)] = static_cast<char>(len >> (24 - 8 * i));
        return bytes;
    }

    std::string bytes;
};

class Reader {
public:
    explicit Reader(std::string_view data)
        : m_data(data)
    {
    }
    uint8_t u8()
    {
        need(1);
        const auto v = static_cast<uint8_t>(m_data[0]);
        m_data.remove_prefix(1);
        return v;
    }
    uint32_t u32()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = (v << 8) | u8();
        return v;
    }
    uint64_t u64()
    {
        const uint64_t high = u32();
        return (high << 32) | u32();
    }
    std::string_view str()
    {
        const uint32_t len = u32();
        need(len);
        const auto s = m_data.substr(0, len);
        m_data.remove_prefix(len);
        return s;
    }
    bool empty() const { return m_data.empty(); }

private:
    void need(std::size_t n) const
    {
        if (m_data.size() < n)
            throw SshError(FailureCode::SftpMalformed);
    }
    std::string_view m_data;
};

// An SFTP session on its own channel.
class Session {
public:
    explicit Session(const std::shared_ptr<Connection>& connection)
    {
        // A channel that the server closed before it started the SFTP
        // server ran nothing: one more is asked for.
        try {
            start(connection);
        } catch (const ChannelClosedError&) {
            start(connection);
        }
    }

    // The server's own end of the session is waited for (see ChannelIo::finish),
    // unless the tablet has already stopped answering.
    ~Session()
    {
        if (!m_stalled && !m_channel->finish(Deadline(CLOSE_WAIT_LIMIT)))
            qCWarning(lcSftp) << "The SFTP session on the Move did not end by itself";
    }

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    uint32_t nextId() { return ++m_lastId; }

    void send(std::string_view bytes)
    {
        try {
            m_channel->writeAll(bytes, Deadline(STALL_LIMIT));
        } catch (const DeadlineExceeded&) {
            m_stalled = true;
            throw;
        }
    }

    // The next whole packet, waiting at most STALL_LIMIT for more of it to arrive.
    Packet receive(bool hasId = true)
    {
        // What the previous packet pointed into may go now.
        if (m_consumed > 0 && m_consumed * 2 >= m_inbox.size()) {
            m_inbox.erase(0, m_consumed);
            m_consumed = 0;
        }
        Deadline deadline(STALL_LIMIT);
        for (;;) {
            if (auto packet = takePacket(hasId))
                return *packet;
            // Taking in a bounded amount at a time keeps the buffer small.
            // What the server says on stderr is kept: unread, it would hold
            // the channel open, and it tells why the server ended.
            if (m_channel->readAvailable(m_inbox, &m_errors, std::size_t{256} * 1024) > 0) {
                deadline = Deadline(STALL_LIMIT);
                continue;
            }
            if (m_channel->atEnd())
                throw SshError(FailureCode::SftpClosed, {}, serverSaid());
            try {
                m_channel->pause(deadline);
            } catch (const DeadlineExceeded&) {
                m_stalled = true;
                throw;
            }
        }
    }

    std::string open(const std::string& path, uint32_t flags)
    {
        const uint32_t id = nextId();
        send(Writer(FXP_OPEN).u32(id).str(path).u32(flags).u32(0).done());
        return expectHandle(receive(), path);
    }

    void close(const std::string& handle, const std::string& path)
    {
        const uint32_t id = nextId();
        send(Writer(FXP_CLOSE).u32(id).str(handle).done());
        expectOk(receive(), path);
    }

    static std::string expectHandle(const Packet& p, const std::string& path) { return handleOf(p, path); }
    static void expectOk(const Packet& p, const std::string& path) { sftp::expectOk(p, path); }
    static uint32_t statusCode(const Packet& p) { return sftp::statusCode(p); }

private:
    void start(const std::shared_ptr<Connection>& connection)
    {
        m_channel = std::make_unique<ChannelIo>(connection, "the SFTP server");
        m_inbox.clear();
        m_errors.clear();
        m_consumed = 0;
        Deadline deadline(STALL_LIMIT);
        m_channel->openSession(deadline);
        m_channel->watchExitStatus();
        m_channel->requestSubsystem("sftp", deadline);
        Packet version;
        try {
            send(Writer(FXP_INIT).u32(3).done());
            version = receive(/*hasId=*/false);
        } catch (const LinkLostError&) {
            throw;
        } catch (const SshError&) {
            // The server ran something that ended without a word of SFTP:
            // dropbear runs the SFTP server through the login shell, which
            // says on stderr that there is none and exits with 127.
            if (endedEarly())
                throw SftpUnavailableError(serverSaid());
            throw;
        }
        if (version.type != FXP_VERSION)
            throw SshError(FailureCode::SftpNotAnswering);
    }

    // Whether the server's end of the channel has ended; its last words and
    // exit status, which come with the close, are then taken in too.
    bool endedEarly() noexcept
    {
        bool ended = false;
        try {
            while (m_channel->readAvailable(m_inbox, &m_errors) > 0) {
            }
            ended = m_channel->atEnd();
            const Deadline deadline(CLOSE_WAIT_LIMIT);
            while (ended && !m_channel->isClosed()) {
                if (m_channel->readAvailable(m_inbox, &m_errors) == 0)
                    m_channel->pause(deadline);
            }
        } catch (...) {
            // What was learnt before stands.
        }
        return ended;
    }

    // What the server wrote on stderr and how it ended.
    std::string serverSaid()
    {
        std::string said = m_errors;
        while (!said.empty() && (said.back() == '\n' || said.back() == '\r'))
            said.pop_back();
        if (const auto status = m_channel->exitStatus())
            said += (said.empty() ? "" : "; ") + std::string("exit ") + std::to_string(*status);
        return said;
    }

    std::optional<Packet> takePacket(bool hasId)
    {
        std::size_t size = 0;
        auto packet = parsePacket(std::string_view(m_inbox).substr(m_consumed), hasId, size);
        m_consumed += size;
        return packet;
    }

    std::unique_ptr<ChannelIo> m_channel;
    std::string m_inbox;
    std::string m_errors;
    bool m_stalled = false;
    std::size_t m_consumed = 0;
    uint32_t m_lastId = 0;
};

} // namespace

std::optional<Packet> parsePacket(std::string_view rest, bool hasId, std::size_t& size)
{
    size = 0;
    if (rest.size() < 4)
        return std::nullopt;
    const uint32_t len = Reader(rest.substr(0, 4)).u32();
    const std::size_t header = hasId ? 5 : 1;
    if (len < header || len > 16u * 1024 * 1024)
        throw SshError(FailureCode::SftpMalformed);
    if (rest.size() < 4 + std::size_t{len})
        return std::nullopt;
    Reader r(rest.substr(4, len));
    Packet p;
    p.type = r.u8();
    if (hasId)
        p.id = r.u32();
    p.body = rest.substr(4 + header, len - header);
    size = 4 + std::size_t{len};
    return p;
}

void expectOk(const Packet& p, const std::string& path)
{
    if (p.type != FXP_STATUS)
        throw SshError(FailureCode::SftpUnexpected, {path});
    Reader r(p.body);
    const uint32_t code = r.u32();
    if (code == FX_OK)
        return;
    std::string message = r.empty() ? std::string() : std::string(r.str());
    if (message.empty())
        message = statusText(code);
    throw SshError(FailureCode::SftpStatus, {path}, message);
}

uint32_t statusCode(const Packet& p)
{
    return Reader(p.body).u32();
}

std::string handleOf(const Packet& p, const std::string& path)
{
    if (p.type == FXP_HANDLE)
        return std::string(Reader(p.body).str());
    expectOk(p, path);
    throw SshError(FailureCode::SftpNoHandle, {path});
}

std::string_view dataOf(const Packet& p)
{
    return Reader(p.body).str();
}

std::optional<uint64_t> sizeOfAttrs(const Packet& p)
{
    Reader attrs(p.body);
    if (attrs.u32() & FILEXFER_ATTR_SIZE)
        return attrs.u64();
    return std::nullopt;
}

void writeFile(const std::shared_ptr<Connection>& connection, const std::string& remotePath,
               std::string_view data)
{
    Session sftp(connection);
    const std::string handle = sftp.open(remotePath, FXF_WRITE | FXF_CREAT | FXF_TRUNC);

    std::size_t sent = 0;
    std::size_t inFlight = 0;
    std::optional<SshError> failure;
    while (sent < data.size() || inFlight > 0) {
        while (!failure && sent < data.size() && inFlight < WRITES_IN_FLIGHT) {
            const std::size_t n = std::min(WRITE_BLOCK, data.size() - sent);
            sftp.send(
                Writer(FXP_WRITE).u32(sftp.nextId()).str(handle).u64(sent).str(data.substr(sent, n)).done());
            sent += n;
            ++inFlight;
        }
        if (inFlight == 0)
            break;
        const Packet reply = sftp.receive();
        --inFlight;
        try {
            Session::expectOk(reply, remotePath);
        } catch (const SshError& e) {
            // Collect the remaining answers so the handle can still be closed cleanly.
            if (!failure)
                failure.emplace(e);
        }
    }
    sftp.close(handle, remotePath);
    if (failure)
        throw *failure;
}

std::string readFile(const std::shared_ptr<Connection>& connection, const std::string& remotePath)
{
    Session sftp(connection);
    const std::string handle = sftp.open(remotePath, FXF_READ);

    struct Request {
        uint64_t offset;
        uint32_t length;
    };
    std::map<uint32_t, Request> pending;
    std::string content; // blocks are copied straight to their place in here
    uint64_t received = 0;
    uint64_t nextOffset = 0;
    uint64_t end = std::numeric_limits<uint64_t>::max();
    std::optional<SshError> failure;

    const auto request = [&](uint64_t offset, uint32_t length) {
        const uint32_t id = sftp.nextId();
        sftp.send(Writer(FXP_READ).u32(id).str(handle).u64(offset).u32(length).done());
        pending[id] = {offset, length};
    };

    // The file's size, asked for ahead of the reads, lets the content be
    // allocated once. It is only a hint: the reads decide where the file ends.
    const uint32_t statId = sftp.nextId();
    sftp.send(Writer(FXP_FSTAT).u32(statId).str(handle).done());
    pending[statId] = {0, 0};

    for (;;) {
        while (!failure && nextOffset < end && pending.size() < READS_IN_FLIGHT) {
            request(nextOffset, READ_BLOCK);
            nextOffset += READ_BLOCK;
        }
        if (pending.empty())
            break;
        const Packet reply = sftp.receive();
        const auto it = pending.find(reply.id);
        if (it == pending.end())
            throw SshError(FailureCode::SftpUnasked);
        const Request req = it->second;
        pending.erase(it);

        if (reply.id == statId) {
            if (reply.type == FXP_ATTRS) {
                if (const auto size = sizeOfAttrs(reply))
                    content.reserve(
                        static_cast<std::size_t>(std::min<uint64_t>(*size, std::size_t{1} << 30)));
            }
            continue;
        }
        if (reply.type == FXP_DATA) {
            const std::string_view chunk = dataOf(reply);
            if (chunk.size() > req.length)
                throw SshError(FailureCode::SftpTooMuchData);
            if (chunk.empty()) {
                end = std::min(end, req.offset);
                continue;
            }
            const auto chunkEnd = static_cast<std::size_t>(req.offset + chunk.size());
            if (content.size() < chunkEnd)
                content.resize(chunkEnd);
            std::memcpy(content.data() + req.offset, chunk.data(), chunk.size());
            received += chunk.size();
            // A short read leaves a gap: ask for the rest of the block.
            if (chunk.size() < req.length && chunkEnd < end)
                request(chunkEnd, req.length - static_cast<uint32_t>(chunk.size()));
        } else if (reply.type == FXP_STATUS && Session::statusCode(reply) == FX_EOF) {
            end = std::min(end, req.offset);
        } else if (!failure) {
            try {
                Session::expectOk(reply, remotePath);
                failure.emplace(FailureCode::SftpUnexpected, std::vector<std::string>{remotePath});
            } catch (const SshError& e) {
                failure.emplace(e);
            }
        }
    }
    sftp.close(handle, remotePath);
    if (failure)
        throw *failure;
    // Every byte before the end must have arrived exactly once.
    if (content.size() != end || received != end)
        throw SshError(FailureCode::FileChangedWhileRead, {remotePath});
    return content;
}

} // namespace keyferry::sftp
