// Takes a screenshot of KeyFerry's window as the user sees it on a real X
// server, optionally after connecting it to a tablet:
//
//   screenshot OUTPUT.png [ADDRESS PASSWORD]
//
// Run under Xvfb (tools/screenshots.sh does). Settings come from $HOME.

#include "app.h"
#include "main_screen.h"
#include "styles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <cstdio>
#include <functional>

namespace {

void wait_until(const std::function<bool()>& done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    keyferry::styles::configure_root(application);
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: screenshot OUTPUT.png [ADDRESS PASSWORD]\n");
        return 2;
    }
    keyferry::App app;
    app.show();
    wait_until([&] { return app.isVisible(); }, 5000);

    auto& screen = app.main_screen();
    if (argc == 4) {
        screen.ip_var->setText(QString::fromLocal8Bit(argv[2]));
        screen.pw_var->setText(QString::fromLocal8Bit(argv[3]));
        screen.connect_btn->click();
        wait_until([&] { return screen.conn_status_var->text() != QStringLiteral("Connecting..."); }, 20000);
        if (screen.conn_status_var->text() != QStringLiteral("Connected")) {
            std::fprintf(stderr, "could not connect: %s\n", qPrintable(screen.conn_status_var->text()));
            return 1;
        }
    }
    wait_until([] { return false; }, 500); // let everything paint
    const QPixmap shot = app.QWidget::screen()->grabWindow(app.winId());
    return shot.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
