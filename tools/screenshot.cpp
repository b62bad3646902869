// Takes a screenshot of KeyFerry's window as the user sees it on a real X
// server, optionally after connecting it to a tablet:
//
//   screenshot OUTPUT.png [ADDRESS PASSWORD]
//
// Run under Xvfb (tools/screenshots.sh does). Settings come from $HOME.

#include "app.h"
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

void waitUntil(const std::function<bool()>& done, int ms)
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
    keyferry::styles::configureApplication(application);
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: screenshot OUTPUT.png [ADDRESS PASSWORD]\n");
        return 2;
    }
    keyferry::App app;
    app.show();
    waitUntil([&] { return app.isVisible(); }, 5000);

    if (argc == 4) {
        auto* status = app.findChild<QLabel*>(QStringLiteral("connectionStatus"));
        app.findChild<QLineEdit*>(QStringLiteral("addressEdit"))->setText(QString::fromLocal8Bit(argv[2]));
        app.findChild<QLineEdit*>(QStringLiteral("passwordEdit"))->setText(QString::fromLocal8Bit(argv[3]));
        app.findChild<QPushButton*>(QStringLiteral("connectButton"))->click();
        waitUntil([&] { return status->text() != QStringLiteral("Connecting..."); }, 20000);
        if (status->text() != QStringLiteral("Connected")) {
            std::fprintf(stderr, "could not connect: %s\n", qPrintable(status->text()));
            return 1;
        }
    }
    waitUntil([] { return false; }, 500); // let everything paint
    const QPixmap shot = app.QWidget::screen()->grabWindow(app.winId());
    return shot.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
