#include "app.h"
#include "local_files.h"
#include "resource_dir.h"
#include "styles.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

#ifdef _WIN32
#include <shobjidl.h>
#include <windows.h>
#endif

int main(int argc, char* argv[])
{
#ifdef _WIN32
    // Groups the window under KeyFerry's own taskbar entry and icon.
    SetCurrentProcessExplicitAppUserModelID(L"keyferry.keyferry.app");
#endif
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KeyFerry"));
    keyferry::styles::configureApplication(application);

    keyferry::App app;
#ifdef _WIN32
    const QString icon = keyferry::qpath(keyferry::resource_base_dir() / "icon" / "icon.ico");
    if (QFile::exists(icon))
        app.setWindowIcon(QIcon(icon));
#endif
    app.show();
    return QApplication::exec();
}
