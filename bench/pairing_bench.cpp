// How quickly pairing reacts, against the real bluetoothctl on the simulated
// Move: the time from bluetoothd asking bluetoothctl's agent to confirm a
// number (bluetoothctl prints the question at once) to the answer reaching
// bluetoothd, and from bluetoothd handing it a passkey to show to the passkey
// dialog being on screen. Targets: 0.2 s and 0.3 s.
//
//   pairing_bench            (inside the simulated Move's namespace, under X)

#include "keyboard/bluetooth.h"
#include "main_screen.h"
#include "main_window.h"

#include "passkey_dialog.h"
#include "styles.h"
#include "transport/ssh_client.h"
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string KEYBOARD = "AA:BB:CC:00:00:07";

// SIMMOVE_ROOT must be set, since a string can't be made from a null pointer; main checks it
// before the first call.
std::string root()
{
    return std::getenv("SIMMOVE_ROOT");
}

void write(const std::string& tabletPath, const std::string& text)
{
    // Joined as text on purpose: tabletPath starts with a slash, and the path operator "/" would
    // drop the root in front of an absolute path.
    const std::filesystem::path path = root() + tabletPath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// Uses the system clock rather than a steady one, because the result is subtracted from the log's
// times, which count from the epoch.
double nowS()
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// When bluetoothd made the calls that start with `call`, in order (its log:
// "<seconds since the epoch> <call> ...").
std::vector<double> moments(const std::string& call)
{
    std::ifstream in(root() + "/sim/log/bluetoothd.log");
    std::vector<double> out;
    for (std::string line; std::getline(in, line);) {
        const auto space = line.find(' ');
        // The call must start right after the first space. So "Agent RequestConfirmation" doesn't
        // match a line that reads "Agent answered RequestConfirmation", and questions and answers
        // stay apart.
        if (space != std::string::npos && line.compare(space + 1, call.size(), call) == 0)
            out.push_back(std::stod(line.substr(0, space)));
    }
    return out;
}

// Puts the simulated Bluetooth back to one keyboard that is in range and known but not paired,
// with `scenario` deciding how its pairing goes. The log is emptied too, so the first entry found
// afterwards belongs to the current round.
void resetState(const std::string& scenario)
{
    write("/sim/state/bluetoothctl/in-range", KEYBOARD + " Bench Keys\n");
    write("/sim/state/bluetoothctl/known", KEYBOARD + " Bench Keys\n");
    write("/sim/state/bluetoothctl/paired", "");
    write("/sim/state/bluetoothctl/scan-seconds", "1");
    write("/sim/state/bluetoothctl/pairing/" + KEYBOARD, scenario);
    write("/sim/log/bluetoothd.log", "");
}

// Keeps the window alive while waiting, for at most about `ms` milliseconds. It doesn't tell
// whether the condition came true or the time ran out, so a caller that cares has to check again.
void spin(int ms, const std::function<bool()>& until)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms && !until())
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Needs at least one value. It sorts its own copy; of five values, index 2 is the median and the
// last is the worst. Seconds become milliseconds only in print: a target of 0.2 shows as 200.
void report(const char* what, std::vector<double> seconds, double target)
{
    std::sort(seconds.begin(), seconds.end());
    std::printf("  %-44s median %5.0f ms, worst %5.0f ms  (target: at most %.0f ms)\n", what,
                1000 * seconds[seconds.size() / 2], 1000 * seconds.back(), 1000 * target);
}

// Notes when the passkey dialog is first shown.
class DialogWatch : public QObject {
public:
    // Seconds since the epoch, or 0 while no dialog has been seen. It must be set to 0 before each
    // round, as only the first exposure after that is noted.
    double shownAt = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The dialog is on screen when its native window is first exposed.
        const auto* window = qobject_cast<QWindow*>(watched);
        // The filter sits on the application and sees the events of all its objects, so the title
        // is what tells the dialog from the main window.
        if (event->type() == QEvent::Expose && window &&
            window->title() == QStringLiteral("Bluetooth Passkey") && shownAt == 0)
            shownAt = nowS();
        // Only watches: the event goes on to its receiver, which needs it to paint.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    keyferry::styles::configureApplication(application);
    if (!std::getenv("SIMMOVE_ROOT")) {
        std::fprintf(stderr, "run inside the simulated Move: simmove run DIR -- pairing_bench\n");
        return 2;
    }
    constexpr int ROUNDS = 5;

    // The dialogue answers a confirmation prompt.
    std::vector<double> answerDelays;
    {
        // Lives in its own block, so this session object is gone before the window makes its
        // connection.
        keyferry::SSHClient ssh(root() + "/../bench-known-hosts");
        ssh.connect(std::getenv("SIMMOVE_HOST"), std::getenv("SIMMOVE_PASSWORD"));
        for (int i = 0; i < ROUNDS; ++i) {
            resetState("confirm-passkey 123456");
            keyferry::pairInteractive(ssh, KEYBOARD, {}, 30);
            const auto prompts = moments("Agent RequestConfirmation");
            const auto answers = moments("Agent answered RequestConfirmation");
            if (prompts.empty() || answers.empty()) {
                std::fprintf(stderr, "bluetoothd recorded no question or answer\n");
                return 1;
            }
            // Both moments come from bluetoothd's log, so they share one clock, and the delay
            // covers the whole way from the question to the answer's arrival.
            answerDelays.push_back(answers.front() - prompts.front());
        }
    }

    // The window shows the passkey dialog.
    std::vector<double> dialogDelays;
    keyferry::MainWindow app;
    app.show();
    spin(5000, [&app] { return app.mainScreen().hasCards(); });
    // The pointer argument is always null and only tells the compiler the widget type. The widget
    // itself is found by its object name.
    const auto child = [&app]<class T>(T*, const char* name) {
        return app.findChild<T*>(QString::fromLatin1(name));
    };
    auto* keyboardStatus = child(static_cast<QLabel*>(nullptr), "keyboardStatus");
    auto* scanButton = child(static_cast<QPushButton*>(nullptr), "scanButton");
    DialogWatch watch;
    // Installed before the first pairing, so that no dialog can appear unnoticed.
    application.installEventFilter(&watch);
    child(static_cast<QLineEdit*>(nullptr), "addressEdit")
        ->setText(QString::fromLocal8Bit(std::getenv("SIMMOVE_HOST")));
    child(static_cast<QLineEdit*>(nullptr), "passwordEdit")
        ->setText(QString::fromLocal8Bit(std::getenv("SIMMOVE_PASSWORD")));
    child(static_cast<QPushButton*>(nullptr), "connectButton")->click();
    spin(20000, [&] {
        return child(static_cast<QLabel*>(nullptr), "connectionStatus")->text() ==
               QStringLiteral("Connected");
    });
    for (int i = 0; i < ROUNDS; ++i) {
        resetState("display-passkey 654321");
        watch.shownAt = 0;
        // From the second round on, the window already has the keyboard of the round before, so it
        // is first told to change it.
        if (i > 0)
            child(static_cast<QPushButton*>(nullptr), "changeKeyboardButton")->click();
        scanButton->click();
        // Waits for the scan to end, which shows in the button being enabled again. The list has
        // to be filled before its first row is chosen.
        spin(20000, [&] { return scanButton->isEnabled(); });
        child(static_cast<QListWidget*>(nullptr), "deviceList")->setCurrentRow(0);
        child(static_cast<QPushButton*>(nullptr), "pairButton")->click();
        // The whole pairing runs inside this wait, and with it the dialog's exposure that the
        // filter notes.
        spin(30000, [&] {
            return keyboardStatus->isVisible() && keyboardStatus->text() == QStringLiteral("Connected");
        });
        const auto prompts = moments("Agent DisplayPasskey");
        if (prompts.empty() || watch.shownAt == 0) {
            std::fprintf(stderr, "no prompt or no dialog in round %d\n", i + 1);
            std::_Exit(1);
        }
        // A passkey handed over at 100.00 s and a dialog exposed at 100.12 s give 0.12 s, printed
        // as 120 ms.
        dialogDelays.push_back(watch.shownAt - prompts.front());
    }

    std::printf("Pairing on the simulated Move, %d rounds each\n", ROUNDS);
    report("question to confirm to the answer arriving", answerDelays, 0.2);
    report("passkey printed to the passkey dialog on screen", dialogDelays, 0.3);
    // _Exit doesn't flush the standard streams, so without this the report could be lost when the
    // output goes to a file or pipe.
    std::fflush(stdout);
    std::_Exit(0);
}
