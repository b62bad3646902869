#include "command_line.h"
#include "host/diagnostics_log.h"
#include "host/resource_dir.h"
#include "main_screen.h"
#include "main_window.h"
#include "single_instance.h"
#include "styles.h"
#include "translation.h"
#include "windows_identity.h"

#include <QApplication>

#include <cstdio>

#ifdef _WIN32
#include <windows.h>

namespace {

bool hasStream(DWORD which)
{
    const HANDLE stream = ::GetStdHandle(which);
    return stream && stream != INVALID_HANDLE_VALUE && ::GetFileType(stream) != FILE_TYPE_UNKNOWN;
}

// A window program starts without a console. Started from one, its answers
// (--help, --version, usage errors, the --verbose log) belong in it; given a
// file or a pipe to write to instead, they go there. True when attached.
bool attachToParentConsole()
{
    const bool out = hasStream(STD_OUTPUT_HANDLE);
    const bool err = hasStream(STD_ERROR_HANDLE);
    if ((out && err) || !::AttachConsole(ATTACH_PARENT_PROCESS))
        return false;
    if (!out)
        std::freopen("CONOUT$", "w", stdout);
    if (!err)
        std::freopen("CONOUT$", "w", stderr);
    return true;
}

} // namespace
#endif

int main(int argc, char* argv[])
{
    // Before any window: groups them under KeyFerry's own taskbar button (Windows).
    keyferry::setAppUserModelId();
#ifdef _WIN32
    // Only when there is something to answer: a console the program stays
    // attached to ends it with its Ctrl+C or its own closing.
    const bool attached = argc > 1 && attachToParentConsole();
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
    // Before any widget: every text is translated as it is built.
    const keyferry::Translation translation;

    keyferry::SingleInstance instance;
    switch (instance.start(commandLine.options.host)) {
    case keyferry::SingleInstance::Outcome::Raised: return 0;
    case keyferry::SingleInstance::Outcome::NoAnswer:
        std::fputs("KeyFerry is already running but does not answer.\n", stderr);
        return 1;
    case keyferry::SingleInstance::Outcome::First: break;
    }
#ifdef _WIN32
    if (attached && !commandLine.options.verbose)
        ::FreeConsole();
#endif
    // Only the instance that stays writes the log, so two never rotate it at once.
    keyferry::diagnostics::LogOptions log;
    log.file = keyferry::diagnostics::defaultLogFile();
    log.mirrorToTerminal = commandLine.options.verbose;
    keyferry::diagnostics::install(log);

    keyferry::styles::configureApplication(application);
#ifdef _WIN32
    // On Windows the window shows this icon in its title bar and on the taskbar.
    keyferry::setWindowIconFromFile(keyferry::resourceBaseDir() / "icon" / "icon.ico");
#endif

    keyferry::MainWindow window;
    if (!commandLine.options.host.isEmpty())
        window.mainScreen().proposeAddress(commandLine.options.host);
    QObject::connect(&instance, &keyferry::SingleInstance::raiseRequested, &window,
                     [&window](const QString& host) {
                         if (!host.isEmpty())
                             window.mainScreen().proposeAddress(host);
                         keyferry::bringToFront(window);
                     });
    window.show();
    return QApplication::exec();
}
