// Takes a screenshot of KeyFerry's window as the user sees it on a real X
// server, optionally after connecting it to a tablet; or of the picture of a
// keyboard language alone, on a card, WIDTH pixels wide (640 unless given):
//
//   screenshot OUTPUT.png [ADDRESS PASSWORD]
//   screenshot --layout KEY OUTPUT.png [WIDTH]
//
// Run under Xvfb (tools/screenshots.sh does). Settings come from $HOME, the
// language from the locale (LANGUAGE=de LANG=de_DE.UTF-8 for German).

#include "layout_picture.h"
#include "main_screen.h"
#include "main_window.h"
#include "styles.h"
#include "translation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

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

// The picture of a layout on a card of the window's look.
int shootLayoutPicture(const QString& layoutKey, const QString& output, int width)
{
    QWidget card;
    card.setProperty("surface", QStringLiteral("card"));
    card.setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(&card);
    constexpr int margin = 16;
    column->setContentsMargins(margin, margin, margin, margin);
    auto* picture = new keyferry::LayoutPicture(&card);
    picture->setLayoutKey(layoutKey);
    if (picture->layoutKey() != layoutKey) {
        std::fprintf(stderr, "no layout %s\n", qPrintable(layoutKey));
        return 2;
    }
    column->addWidget(picture);
    card.setFixedSize(width + 2 * margin, picture->heightForWidth(width) + 2 * margin);
    card.show();
    waitUntil([&] { return card.isVisible(); }, 5000);
    waitUntil([] { return false; }, 500); // let everything paint
    const QPixmap shot = card.screen()->grabWindow(card.winId());
    return shot.save(output) ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const keyferry::Translation translation;
    keyferry::styles::configureApplication(application);
    if (argc >= 4 && argc <= 5 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--layout")) {
        const int width = argc == 5 ? QString::fromLocal8Bit(argv[4]).toInt() : 640;
        if (width < 200 || width > 4000) {
            std::fprintf(stderr, "a width from 200 to 4000 pixels\n");
            return 2;
        }
        return shootLayoutPicture(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), width);
    }
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: screenshot OUTPUT.png [ADDRESS PASSWORD]\n"
                             "       screenshot --layout KEY OUTPUT.png [WIDTH]\n");
        return 2;
    }
    keyferry::MainWindow app;
    app.show();
    waitUntil([&] { return app.mainScreen().hasCards(); }, 5000);

    if (argc == 4) {
        auto* status = app.findChild<QLabel*>(QStringLiteral("connectionStatus"));
        app.findChild<QLineEdit*>(QStringLiteral("addressEdit"))->setText(QString::fromLocal8Bit(argv[2]));
        app.findChild<QLineEdit*>(QStringLiteral("passwordEdit"))->setText(QString::fromLocal8Bit(argv[3]));
        app.findChild<QPushButton*>(QStringLiteral("connectButton"))->click();
        const auto said = [](const char* text) {
            return QCoreApplication::translate("keyferry::DeviceCard", text);
        };
        waitUntil([&] { return status->text() != said("Connecting..."); }, 20000);
        if (status->text() != said("Connected")) {
            std::fprintf(stderr, "could not connect: %s\n", qPrintable(status->text()));
            return 1;
        }
    }
    waitUntil([] { return false; }, 500); // let everything paint
    const QPixmap shot = app.QWidget::screen()->grabWindow(app.winId());
    return shot.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
