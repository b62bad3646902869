// The SSH session against OpenSSH's own client on the simulated Move: the
// round trip of a trivial command on an open session, and the upload and
// download of a 4 MiB file.
//
//   ssh_bench PORT LABEL KEY_FILE
//
// Runs inside the simulated Move's network namespace (see run-ssh-bench.sh);
// PORT is 22 for plain loopback or the port of a delaying relay. OpenSSH logs
// in with KEY_FILE, over one ControlMaster connection.

#include "transport/ssh_client.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

// POSIX leaves this declaration to the program; posix_spawnp gets it so that the child inherits
// the environment.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t FILE_SIZE = 4 << 20;

double secondsOf(const std::function<void()>& work)
{
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Needs at least one value. With an even count it takes the upper of the two middle ones: of 200,
// the 101st smallest.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Calls `work` once per run and times each call alone, so `work` has to be repeatable; the
// transfers here simply use the same file names again.
double medianOf(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(secondsOf(work));
    return median(times);
}

// Runs a program directly (no shell in between) and waits for it.
void run(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    // The pointers lead into the strings of `args`, which must stay unchanged until the program is
    // spawned. The cast only satisfies the signature.
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    // Discards standard output only; error messages still reach the terminal.
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (rc != 0) {
        std::perror(argv[0]);
        std::exit(1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // Any failure ends the benchmark, so a command that broke off early can't pass as a fast one.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "failed: %s\n", args[0].c_str());
        std::exit(1);
    }
}

struct Figures {
    double execMs;
    double uploadS;
    double downloadS;
};

Figures keyferryFigures(int port, const std::string& payload, const std::string& dir)
{
    keyferry::SSHClient ssh(dir + "/known_hosts");
    ssh.connect(std::getenv("SIMMOVE_HOST"), std::getenv("SIMMOVE_PASSWORD"), port);
    // Unmeasured runs first, so that the session has settled before the clock counts. Logging in
    // isn't part of any figure either.
    for (int i = 0; i < 20; ++i)
        ssh.exec("true");
    Figures f{};
    f.execMs = 1000 * medianOf(200, [&] { ssh.exec("true"); });
    f.uploadS = medianOf(7, [&] { ssh.uploadBytes(payload, "/home/root/bench.bin"); });
    f.downloadS = medianOf(7, [&] {
        // A download of the wrong size would make its time meaningless, so it ends the program.
        if (ssh.downloadBytes("/home/root/bench.bin").size() != payload.size())
            std::exit(1);
    });
    return f;
}

Figures opensshFigures(int port, const std::string& key, const std::string& local, const std::string& dir)
{
    const std::string control = dir + "/control";
    const std::vector<std::string> common = {"-o", "ControlPath=" + control,
                                             "-o", "StrictHostKeyChecking=no",
                                             "-o", "UserKnownHostsFile=/dev/null",
                                             "-o", "LogLevel=ERROR",
                                             "-i", key};
    // Puts the shared options between the program's own and the target. The order matters: ssh
    // takes what follows the host as the remote command.
    const auto with = [&](std::vector<std::string> head, const std::vector<std::string>& tail) {
        head.insert(head.end(), common.begin(), common.end());
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const std::string target = "root@" + std::string(std::getenv("SIMMOVE_HOST"));
    // Opens the master connection. With -f, ssh goes to the background only after logging in, so
    // when this returns, the later commands can share the connection through the control path and
    // skip the login.
    run(with({"ssh", "-p", std::to_string(port), "-o", "ControlMaster=yes", "-o", "ControlPersist=120"},
             {"-N", "-f", target}));

    // Writes the sftp commands to a file and returns the command line that runs it. In batch mode
    // sftp stops with an error when a transfer fails, which run() then notices.
    const auto batch = [&](const std::string& name, const std::string& text) {
        std::ofstream(dir + "/" + name) << text;
        return with({"sftp", "-q", "-P", std::to_string(port), "-b", dir + "/" + name}, {target});
    };
    const auto put = batch("put", "put " + local + " /home/root/bench-openssh.bin\n");
    const auto get = batch("get", "get /home/root/bench-openssh.bin " + dir + "/fetched.bin\n");
    const auto idle = batch("idle", "pwd\n");
    const auto exec = with({"ssh", "-p", std::to_string(port)}, {target, "true"});

    for (int i = 0; i < 10; ++i)
        run(exec);
    Figures f{};
    // Each of these runs includes starting a local ssh process, while KeyFerry's figure is taken
    // inside this process.
    f.execMs = 1000 * medianOf(100, [&] { run(exec); });
    // An sftp run also starts a process and a session: take that away.
    const double startup = medianOf(7, [&] { run(idle); });
    // The difference of two medians: 0.50 s for the upload and 0.10 s for the idle run leave 0.40
    // s. The upload has to come before the download, which fetches the file it left.
    f.uploadS = medianOf(7, [&] { run(put); }) - startup;
    f.downloadS = medianOf(7, [&] { run(get); }) - startup;
    // Ends the master, which would otherwise linger for its 120 seconds of ControlPersist.
    run(with({"ssh", "-p", std::to_string(port), "-O", "exit"}, {target}));
    return f;
}

double mibPerS(double seconds)
{
    // Half a second for the 4 MiB gives 8 MiB/s.
    return static_cast<double>(FILE_SIZE) / (1 << 20) / seconds;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4 || !std::getenv("SIMMOVE_HOST")) {
        std::fprintf(stderr, "usage: simmove run DIR -- ssh_bench PORT LABEL KEY_FILE\n");
        return 2;
    }
    const int port = std::atoi(argv[1]);
    QTemporaryDir tmp;
    const std::string dir = tmp.path().toStdString();

    std::string payload(FILE_SIZE, '\0');
    // The fixed seed gives the same bytes on every run, and random bytes leave compression nothing
    // to gain.
    std::mt19937 gen(1);
    for (auto& c : payload)
        c = static_cast<char>(gen());
    const std::string local = dir + "/payload.bin";
    std::ofstream(local, std::ios::binary) << payload;

    // One client after the other, so that they don't compete for the link.
    const Figures ours = keyferryFigures(port, payload, dir);
    const Figures theirs = opensshFigures(port, argv[3], local, dir);

    std::printf("\n%s\n", argv[2]);
    std::printf("  %-30s %12s %12s %8s\n", "", "KeyFerry", "OpenSSH", "ratio");
    std::printf("  %-30s %9.3f ms %9.3f ms %8.2f  (time; target <= 1)\n", "exec(\"true\") round trip",
                ours.execMs, theirs.execMs, ours.execMs / theirs.execMs);
    // The ratio divides the times the other way round, which equals KeyFerry's throughput over
    // OpenSSH's: 0.5 s against 0.4 s is 8 against 10 MiB/s, so 0.80.
    std::printf("  %-30s %7.1f MiB/s %6.1f MiB/s %7.2f  (throughput; target >= 0.9)\n", "upload 4 MiB",
                mibPerS(ours.uploadS), mibPerS(theirs.uploadS), theirs.uploadS / ours.uploadS);
    std::printf("  %-30s %7.1f MiB/s %6.1f MiB/s %7.2f  (throughput; target >= 0.9)\n", "download 4 MiB",
                mibPerS(ours.downloadS), mibPerS(theirs.downloadS), theirs.downloadS / ours.downloadS);
    return 0;
}
