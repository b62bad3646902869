#include "app.h"
#include "command_line.h"
#include "device_card.h"
#include "host/diagnostics_log.h"
#include "host/local_files.h"
#include "host/resource_dir.h"
#include "main_screen.h"
#include "single_instance.h"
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
    // A window program has no console; started from one, --help and --version answer in it.
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
#endif
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const keyferry::CommandLine commandLine = keyferry::parseCommandLine(arguments);
    if (commandLine.exitCode)
        return *commandLine.exitCode;

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KeyFerry"));
    QApplication::setApplicationVersion(QStringLiteral(KEYFERRY_VERSION));
    // Ties the window to its desktop entry (icon and name in Wayland docks).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.keyferry.KeyFerry"));

    keyferry::SingleInstance instance;
    switch (instance.start(commandLine.options.host)) {
    case keyferry::SingleInstance::Outcome::Raised: return 0;
    case keyferry::SingleInstance::Outcome::NoAnswer:
        std::fputs("KeyFerry is already running but does not answer.\n", stderr);
        return 1;
    case keyferry::SingleInstance::Outcome::First: break;
    }
    // Only the instance that stays writes the log, so two never rotate it at once.
    keyferry::diagnostics::LogOptions log;
    log.file = keyferry::diagnostics::defaultLogFile();
    log.mirrorToTerminal = commandLine.options.verbose;
    keyferry::diagnostics::install(log);

    keyferry::styles::configureApplication(application);

    keyferry::App app;
    if (!commandLine.options.host.isEmpty())
        app.mainScreen().deviceCard()->proposeAddress(commandLine.options.host);
    QObject::connect(&instance, &keyferry::SingleInstance::raiseRequested, &app, [&app](const QString& host) {
        if (!host.isEmpty())
            app.mainScreen().deviceCard()->proposeAddress(host);
        keyferry::bringToFront(app);
    });
#ifdef _WIN32
    const QString icon = keyferry::qpath(keyferry::resource_base_dir() / "icon" / "icon.ico");
    if (QFile::exists(icon))
        app.setWindowIcon(QIcon(icon));
#endif
    app.show();
    return QApplication::exec();
}
