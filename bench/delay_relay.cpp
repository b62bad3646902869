// A TCP relay that holds every chunk of data back for a fixed delay in each
// direction, standing in for the latency of the tablet's USB network link
// (this kernel has no netem).
//
//   delay_relay LISTEN_PORT TARGET_PORT DELAY_MS
//
// Both ports are on 127.0.0.1. Runs until killed.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

struct Chunk {
    // When the chunk may go out: the moment it was read plus the fixed delay.
    Clock::time_point due;
    std::string data; // empty: the source has closed
};

// One direction: a reader stamps each chunk, a writer sends it once it is due.
class Pipe {
public:
    Pipe(int from, int to, std::chrono::microseconds delay)
        : m_from(from)
        , m_to(to)
        , m_delay(delay)
    {
    }

    void run()
    {
        // Reading and writing run in parallel, so the delay adds latency without making chunks
        // wait for each other's delays. With 5 ms, chunks read at 0 and 1 ms leave at 5 and 6 ms,
        // not at 5 and 10.
        std::thread writer([this] { writeLoop(); });
        char buf[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(m_from, buf, sizeof buf);
            std::lock_guard lock(m_mutex);
            // The end of the stream and a read error both become an empty chunk. It queues behind
            // the data and is held back just as long, so the close can't overtake bytes still
            // waiting.
            m_queue.push_back(
                {Clock::now() + m_delay, n > 0 ? std::string(buf, static_cast<size_t>(n)) : ""});
            m_ready.notify_one();
            if (n <= 0)
                break;
        }
        writer.join();
    }

private:
    void writeLoop()
    {
        for (;;) {
            Chunk chunk;
            {
                std::unique_lock lock(m_mutex);
                m_ready.wait(lock, [this] { return !m_queue.empty(); });
                chunk = std::move(m_queue.front());
                m_queue.pop_front();
            }
            // Sleeps with the lock released, so the reader can keep stamping and queueing chunks
            // meanwhile.
            std::this_thread::sleep_until(chunk.due);
            // Closes only the sending side: the other direction may still carry data on the same
            // socket.
            if (chunk.data.empty()) {
                ::shutdown(m_to, SHUT_WR);
                return;
            }
            // A write may take only part of the chunk, so it goes on from the first unsent byte.
            for (size_t sent = 0; sent < chunk.data.size();) {
                const ssize_t n = ::write(m_to, chunk.data.data() + sent, chunk.data.size() - sent);
                if (n <= 0)
                    return;
                sent += static_cast<size_t>(n);
            }
        }
    }

    int m_from, m_to;
    std::chrono::microseconds m_delay;
    std::mutex m_mutex;
    std::condition_variable m_ready;
    // Sorted by due time without any effort, as one reader appends and the delay is constant. The
    // writer therefore needs to look only at the front.
    std::deque<Chunk> m_queue;
};

sockaddr_in loopback(int port)
{
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return addr;
}

void noDelay(int fd)
{
    // Without this, Nagle's algorithm could hold small chunks back for an acknowledgement and add
    // to the set delay.
    int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: delay_relay LISTEN_PORT TARGET_PORT DELAY_MS\n");
        return 2;
    }
    const int listenPort = std::atoi(argv[1]);
    const int targetPort = std::atoi(argv[2]);
    // Fractions count: "0.5" gives 500 microseconds.
    const auto delay = std::chrono::microseconds(static_cast<long>(std::atof(argv[3]) * 1000));

    const int server = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(server, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr = loopback(listenPort);
    if (::bind(server, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(server, 16) != 0) {
        std::perror("delay_relay");
        return 1;
    }
    for (;;) {
        const int client = ::accept(server, nullptr, nullptr);
        if (client < 0)
            continue;
        // Each connection gets its own thread, with its values copied because the loop moves on to
        // the next client.
        std::thread([client, targetPort, delay] {
            const int target = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in to = loopback(targetPort);
            if (::connect(target, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
                ::close(client);
                ::close(target);
                return;
            }
            noDelay(client);
            noDelay(target);
            // Both pipes use both sockets, in opposite roles, so the sockets are closed only after
            // the two directions have ended.
            Pipe up(client, target, delay), down(target, client, delay);
            std::thread t([&] { down.run(); });
            up.run();
            t.join();
            ::close(client);
            ::close(target);
        }).detach();
    }
}
