#include "app.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    keyferry::App app;
    app.show();
    return QApplication::exec();
}
