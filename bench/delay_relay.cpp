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
    Clock::time_point due;
    std::string data; // empty: the source has closed
};

// One direction: a reader stamps each chunk, a writer sends it once it is due.
class Pipe {
public:
    Pipe(int from, int to, std::chrono::microseconds delay)
        : from_(from)
        , to_(to)
        , delay_(delay)
    {
    }

    void run()
    {
        std::thread writer([this] { write_loop(); });
        char buf[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(from_, buf, sizeof buf);
            std::lock_guard lock(mutex_);
            queue_.push_back({Clock::now() + delay_, n > 0 ? std::string(buf, static_cast<size_t>(n)) : ""});
            ready_.notify_one();
            if (n <= 0)
                break;
        }
        writer.join();
    }

private:
    void write_loop()
    {
        for (;;) {
            Chunk chunk;
            {
                std::unique_lock lock(mutex_);
                ready_.wait(lock, [this] { return !queue_.empty(); });
                chunk = std::move(queue_.front());
                queue_.pop_front();
            }
            std::this_thread::sleep_until(chunk.due);
            if (chunk.data.empty()) {
                ::shutdown(to_, SHUT_WR);
                return;
            }
            for (size_t sent = 0; sent < chunk.data.size();) {
                const ssize_t n = ::write(to_, chunk.data.data() + sent, chunk.data.size() - sent);
                if (n <= 0)
                    return;
                sent += static_cast<size_t>(n);
            }
        }
    }

    int from_, to_;
    std::chrono::microseconds delay_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<Chunk> queue_;
};

sockaddr_in loopback(int port)
{
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return addr;
}

void no_delay(int fd)
{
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
    const int listen_port = std::atoi(argv[1]);
    const int target_port = std::atoi(argv[2]);
    const auto delay = std::chrono::microseconds(static_cast<long>(std::atof(argv[3]) * 1000));

    const int server = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(server, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr = loopback(listen_port);
    if (::bind(server, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(server, 16) != 0) {
        std::perror("delay_relay");
        return 1;
    }
    for (;;) {
        const int client = ::accept(server, nullptr, nullptr);
        if (client < 0)
            continue;
        std::thread([client, target_port, delay] {
            const int target = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in to = loopback(target_port);
            if (::connect(target, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
                ::close(client);
                ::close(target);
                return;
            }
            no_delay(client);
            no_delay(target);
            Pipe up(client, target, delay), down(target, client, delay);
            std::thread t([&] { down.run(); });
            up.run();
            t.join();
            ::close(client);
            ::close(target);
        }).detach();
    }
}
