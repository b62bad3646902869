/*
 * Builds the main window from the saved settings and guards its closing. The constructor sizes the
 * window, loads the settings or falls back to the defaults, and only then creates the screen,
 * which receives the window itself. A close request passes at once when the screen is idle;
 * otherwise it is refused and a question decides later whether to close again.
 */
#include "app.h"

#include "local_files.h"
#include "main_screen.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

namespace keyferry {

namespace {

Q_LOGGING_CATEGORY(lcApp, "keyferry.app")

} // namespace

QSize initial_window_size(int screen_height)
{
    // A screen 1080 high gives 960, one of 1200 is capped at 990, and one of 600 is raised to 560.
    return {480, std::min(990, std::max(560, screen_height - 120))};
}

App::App(QWidget* parent)
    : QMainWindow(parent)
    , ssh_(std::make_shared<SSHClient>())
{
    setWindowTitle(QStringLiteral("KeyFerry"));
    const QScreen* screen = QGuiApplication::primaryScreen();
    resize(initial_window_size(screen ? screen->geometry().height() : 1080));
    setMinimumSize(420, 480);

    config::LoadReport report;
    try {
        cfg_ = config::load(&report);
    } catch (const std::exception& e) {
        // Unreadable (not merely malformed) settings: work from the defaults.
        qCWarning(lcApp) << "Could not load the settings:" << e.what();
        cfg_ = config::DEFAULTS();
    }

    screen_ = new MainScreen(*this, this);
    setCentralWidget(screen_);
    // The load report is kept until now because the screen that shows it did not exist while the
    // settings were read.
    if (!report.moved_aside.empty())
        screen_->report_settings_moved(qpath(report.moved_aside));
}

App::~App() = default;

void App::closeEvent(QCloseEvent* event)
{
    if (close_confirmed_ || !screen_->busy()) {
        event->accept();
        return;
    }
    // The box opens without blocking, so this event has to be refused now; the answer arrives
    // after this method has returned.
    event->ignore();
    auto* box =
        new QMessageBox(QMessageBox::Warning, QStringLiteral("Quit KeyFerry?"),
                        QStringLiteral("KeyFerry is still working on your Move. If you quit now, the "
                                       "Move's screen may stay off until you restart it.\n\nQuit anyway?"),
                        QMessageBox::Yes | QMessageBox::No, this);
    box->setObjectName(QStringLiteral("quit_question"));
    box->setDefaultButton(QMessageBox::No);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, this, [this](int answer) {
        if (answer == QMessageBox::Yes) {
            // Set before close(), which runs closeEvent() again: without it a busy screen would
            // bring the same question back.
            close_confirmed_ = true;
            close();
        }
    });
    box->open();
}

} // namespace keyferry
