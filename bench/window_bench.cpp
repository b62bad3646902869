// How the window behaves for its user:
//
//   window_bench startup
//       starts KeyFerry's window and a bare Qt Widgets window 31 times each
//       and prints the median time from spawning the process until the
//       window can be used: for KeyFerry its cards painted, for the bare
//       window its first frame; and the resident memory then. KeyFerry's
//       first frame, which comes before its cards, is printed beside.
//   window_bench stalls ADDRESS PASSWORD
//       the longest stalls of the interface's event loop while connecting,
//       while the link monitor runs, and while a 20-second command holds the
//       session; then how long a pulled cable (the namespace's loopback
//       taken down, packets vanish) takes to show in the Device card.

#include "main_screen.h"
#include "main_window.h"
#include "operations/operation.h"
#include "tablet_session.h"
#include "transport/transport.h"

#include "styles.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// A 20-second command, as a card's long work holds the session.
class HoldingOperation final : public keyferry::Operation {
public:
    HoldingOperation()
        : Operation(nullptr)
    {
    }
    QString busyText() const override { return QStringLiteral("Busy: holding the session"); }

protected:
    void run(keyferry::Transport& link) override { link.exec("sleep 20", 30); }
};

} // namespace

namespace {

long nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1'000'000'000L + ts.tv_nsec;
}

long rssKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// Reports when the window's first frame was painted, and when the frame in
// which a widget whose name starts with `lastPrefix` (the window's last part
// to appear) was painted, then quits. A frame is painted once the event loop
// is back from the paint events it began with.
class FirstPaint : public QObject {
public:
    FirstPaint(long spawnNs, QString lastPrefix)
        : m_spawnNs(spawnNs)
        , m_lastPrefix(std::move(lastPrefix))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return QObject::eventFilter(watched, event);
        if (!m_firstSeen) {
            m_firstSeen = true;
            QTimer::singleShot(0, [this] { m_firstMs = sinceSpawnMs(); });
        }
        if (!m_lastSeen && watched->objectName().startsWith(m_lastPrefix)) {
            m_lastSeen = true;
            QTimer::singleShot(0, [this] {
                std::printf("%.1f %.1f %ld\n", m_firstMs, sinceSpawnMs(), rssKb());
                QApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    double sinceSpawnMs() const { return static_cast<double>(nowNs() - m_spawnNs) / 1e6; }

    long m_spawnNs;
    QString m_lastPrefix;
    bool m_firstSeen = false;
    bool m_lastSeen = false;
    double m_firstMs = -1;
};

// Measures the longest gap between ticks of a fast timer on the event loop.
class StallMeter : public QObject {
public:
    StallMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(TICK_MS);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 gap = m_clock.restart();
            m_worst = std::max(m_worst, gap - TICK_MS);
        });
        m_clock.start();
        m_timer.start();
    }
    void reset()
    {
        m_worst = 0;
        m_clock.restart();
    }
    qint64 worst() const { return m_worst; }

private:
    static constexpr int TICK_MS = 2;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_worst = 0;
};

void spin(
    int ms, const std::function<bool()>& until = [] { return false; })
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms && !until())
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

int stalls(const QString& address, const QString& password)
{
    keyferry::MainWindow app;
    app.show();
    spin(500, [&] { return app.mainScreen().hasCards(); });
    spin(500);
    auto* status = app.findChild<QLabel*>(QStringLiteral("connectionStatus"));
    StallMeter meter;

    meter.reset();
    app.findChild<QLineEdit*>(QStringLiteral("addressEdit"))->setText(address);
    app.findChild<QLineEdit*>(QStringLiteral("passwordEdit"))->setText(password);
    app.findChild<QPushButton*>(QStringLiteral("connectButton"))->click();
    spin(20000, [&] { return status->text() == QStringLiteral("Connected"); });
    if (status->text() != QStringLiteral("Connected")) {
        std::fprintf(stderr, "could not connect: %s\n", qPrintable(status->text()));
        return 1;
    }
    const qint64 connecting = meter.worst();

    meter.reset();
    spin(10000);
    const qint64 monitoring = meter.worst();

    meter.reset();
    bool held = false;
    auto* hold = new HoldingOperation;
    QObject::connect(hold, &keyferry::Operation::succeeded, [&] { held = true; });
    QObject::connect(hold, &keyferry::Operation::failed, [&] { held = true; });
    app.session().start(hold);
    spin(22000, [&] { return held; });
    const qint64 holding = meter.worst();
    const bool stillConnected = status->text() == QStringLiteral("Connected");

    std::printf("Longest stall of the interface's event loop (target: under 16 ms, one frame)\n");
    std::printf("  while connecting                       %5lld ms\n", static_cast<long long>(connecting));
    std::printf("  while the link monitor runs (10 s)     %5lld ms\n", static_cast<long long>(monitoring));
    std::printf("  while a 20-second command holds it     %5lld ms  (link %s)\n",
                static_cast<long long>(holding), stillConnected ? "still shown connected" : "LOST");

    // A pulled cable at a random moment of the monitor's rhythm: the time
    // until the Device card no longer says "Connected".
    constexpr int CUTS = 7;
    std::vector<qint64> shown;
    for (int round = 0; round < CUTS; ++round) {
        if (status->text() != QStringLiteral("Connected")) {
            app.findChild<QPushButton*>(QStringLiteral("connectButton"))->click();
            spin(20000, [&] { return status->text() == QStringLiteral("Connected"); });
        }
        spin(std::rand() % 3000);
        QElapsedTimer cut;
        cut.start();
        if (std::system("ip link set lo down") != 0)
            return 1;
        spin(30000, [&] { return status->text() != QStringLiteral("Connected"); });
        shown.push_back(cut.elapsed());
        if (std::system("ip link set lo up") != 0)
            return 1;
        spin(30000, [&] {
            return status->text() == QStringLiteral("Connected") ||
                   status->text() == QStringLiteral("Disconnected");
        });
    }
    std::sort(shown.begin(), shown.end());
    std::printf("A pulled cable shown in the Device card, %d cuts (target: under 6500 ms)\n", CUTS);
    std::printf("  median                                 %5lld ms\n",
                static_cast<long long>(shown[shown.size() / 2]));
    std::printf("  longest                                %5lld ms\n", static_cast<long long>(shown.back()));
    return 0;
}

struct Start {
    double firstPaintMs = -1;
    double completeMs = -1; // all of the window painted
    long rssKb = -1;
};

// Spawns `self paint KIND NOW` and reads back what it printed.
Start measureOnce(const char* self, const char* kind)
{
    int out[2];
    if (::pipe(out) != 0)
        std::exit(1);
    const std::string spawned = std::to_string(nowNs());
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        ::execl(self, self, "paint", kind, spawned.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(out[1]);
    char buf[128] = {};
    const ssize_t n = ::read(out[0], buf, sizeof buf - 1);
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    Start start;
    if (n > 0)
        std::sscanf(buf, "%lf %lf %ld", &start.firstPaintMs, &start.completeMs, &start.rssKb);
    return start;
}

template <class T> T median(std::vector<Start>& starts, T Start::*field)
{
    std::sort(starts.begin(), starts.end(),
              [field](const Start& a, const Start& b) { return a.*field < b.*field; });
    return starts[starts.size() / 2].*field;
}

int startup(const char* self)
{
    // Runs alternate between the two programs, so that a busy moment of the
    // machine weighs on both alike; a median of many keeps one slow moment
    // from deciding the figure.
    constexpr int RUNS = 31;
    std::vector<Start> minimal, keyferry;
    measureOnce(self, "minimal"); // warms the file cache for both
    measureOnce(self, "keyferry");
    for (int i = 0; i < RUNS; ++i) {
        minimal.push_back(measureOnce(self, "minimal"));
        keyferry.push_back(measureOnce(self, "keyferry"));
    }
    const double minimalMs = median(minimal, &Start::firstPaintMs);
    const double firstMs = median(keyferry, &Start::firstPaintMs);
    const double completeMs = median(keyferry, &Start::completeMs);
    const long minimalKb = median(minimal, &Start::rssKb);
    const long keyferryKb = median(keyferry, &Start::rssKb);
    std::printf("Start-up until the window can be used (its cards painted), median of %d\n"
                "(target: at most 1.2 x the minimal program's first painted window, in time and memory)\n",
                RUNS);
    std::printf("  minimal Qt Widgets      %7.1f ms  %7ld KiB resident\n", minimalMs, minimalKb);
    std::printf("  KeyFerry, cards painted %7.1f ms  %7ld KiB resident\n", completeMs, keyferryKb);
    std::printf("  ratio                   %7.2f     %7.2f\n", completeMs / minimalMs,
                static_cast<double>(keyferryKb) / static_cast<double>(minimalKb));
    std::printf("  KeyFerry's first frame  %7.1f ms  (%.2f x)\n", firstMs, firstMs / minimalMs);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "startup" && argc == 2)
        return startup(argv[0]);
    if (mode == "paint" && argc == 4) {
        // One measured start; the parent gave the moment it spawned us.
        const bool minimal = std::string(argv[2]) == "minimal";
        // KeyFerry's cards are the last part of its window to appear; they
        // are painted together.
        FirstPaint probe(std::stol(argv[3]), minimal ? QString() : QStringLiteral("card_"));
        application.installEventFilter(&probe);
        if (minimal) {
            QLabel window(QStringLiteral("Hello"));
            window.resize(480, 960);
            window.show();
            return QApplication::exec();
        }
        keyferry::styles::configureApplication(application);
        keyferry::MainWindow window;
        window.show();
        QApplication::exec();
        std::fflush(stdout);
        std::_Exit(0);
    }
    if (mode == "stalls" && argc == 4) {
        keyferry::styles::configureApplication(application);
        return stalls(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    std::fprintf(stderr, "usage: window_bench startup | stalls ADDRESS PASSWORD\n");
    return 2;
}
