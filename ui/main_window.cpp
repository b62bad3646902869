/*
 * Builds the window around one set of shared objects: the settings, the tablet session, the model
 * and the language choice, which the screen takes by reference. Closing is held back while the
 * session is busy, until the user confirms. Destruction shuts the session down first, while the
 * objects that depend on it still exist.
 */
#include "main_window.h"

#include "language_choice.h"
#include "main_screen.h"
#include "questions.h"
#include "saved_settings.h"
#include "tablet_model.h"
#include "tablet_session.h"
#include "transport/ssh_client.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace keyferry {

QSize initialWindowSize(int screenHeight)
{
    // A height of 1080 gives 960; 600 gives 480, raised to 560; 1440 gives 1320, cut to 990.
    return {480, std::min(990, std::max(560, screenHeight - 120))};
}

// The members are initialised in the header's declaration order, and later ones dereference
// earlier ones, so that order must stay.
MainWindow::MainWindow(std::shared_ptr<Transport> link, QWidget* parent)
    : QMainWindow(parent)
    , m_settings(new SavedSettings(this))
    , m_session(new TabletSession(
          link ? std::move(link) : std::make_shared<SSHClient>(config::knownHostsFile()), this))
    , m_model(new TabletModel(*m_settings, this))
    , m_languageChoice(new LanguageChoice(*m_session, *m_model, *m_settings, this))
{
    setWindowTitle(QStringLiteral("KeyFerry"));
    const QScreen* screen = QGuiApplication::primaryScreen();
    resize(initialWindowSize(screen ? screen->geometry().height() : 1080));
    setMinimumSize(420, 480);
    m_screen = new MainScreen(*m_session, *m_model, *m_settings, *m_languageChoice, this);
    setCentralWidget(m_screen);
}

MainWindow::~MainWindow()
{
    // Work still under way fails within a moment once the session is closed;
    // it is waited for before the objects it reports to go away.
    m_session->shutdown();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_closeConfirmed || !m_session->isBusy()) {
        event->accept();
        return;
    }
    event->ignore();
    questions::ask(
        this, QStringLiteral("quitQuestion"), tr("Quit KeyFerry?"),
        tr("KeyFerry is still working on your Move. If you quit now, the "
           "Move's screen may stay off until you restart it.\n\nQuit anyway?"),
        [this](bool yes) {
            if (yes) {
                // Set before close(), which brings a second close event while the session may
                // still be busy; without the flag the question would come again.
                m_closeConfirmed = true;
                close();
            }
        },
        QMessageBox::Warning);
}

} // namespace keyferry
