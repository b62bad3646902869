/*
 * Turns the program's arguments into options for the caller, or into an exit code once help, the
 * version or a usage error has been printed. Parsing needs no application object and never ends
 * the process itself. Syntax and stray arguments are checked first, then help, then version, and
 * only after these the address, so a bad address does not stop the help from showing. The exit
 * code is set only on the paths that end early.
 */
#include "command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>

namespace keyferry {

namespace {

// Usage errors, as most command-line programs report them.
constexpr int USAGE_ERROR = 2;

void print(std::FILE* stream, const QString& text)
{
    // Converted to the terminal's own encoding, and flushed below so the text is out even if the
    // program ends right after.
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// The options QGuiApplication and QApplication read from the command line
// themselves; they are accepted here and left to them.
void addQtOptions(QCommandLineParser& parser)
{
    // The parser must know that these take a value: otherwise the word after -platform would be
    // left over and refused as an unexpected argument.
    const char* const withValue[] = {
        "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
        "qwindowicon", "qwindowtitle",       "session",       "display", "style",
        "stylesheet"};
    for (const char* name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : {"reverse", "widgetcount"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// A rough check only: 1 to 253 characters without spaces or control characters. Host names and
// numeric addresses both pass, and nothing is looked up.
bool isPlausibleAddress(const QString& host)
{
    if (host.isEmpty() || host.size() > 253)
        return false;
    for (const QChar c : host)
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return false;
    return true;
}

} // namespace

QString versionText()
{
    return QStringLiteral("KeyFerry " KEYFERRY_VERSION);
}

CommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Sets up a Bluetooth keyboard on a reMarkable Move over its USB cable."));
    // Qt's own options come with one dash (-platform offscreen).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the program's version and exits."));
    const QCommandLineOption host(QStringLiteral("host"),
                                  QStringLiteral("Puts ADDRESS in the tablet's address field (the "
                                                 "Move answers at 10.11.99.1 over USB)."),
                                  QStringLiteral("ADDRESS"));
    const QCommandLineOption verbose(QStringLiteral("verbose"),
                                     QStringLiteral("Also writes the program's log to the terminal."));
    parser.addOptions({help, version, host, verbose});
    addQtOptions(parser);

    CommandLine result;
    // Only the folder and the last suffix are dropped, so /opt/keyferry.exe becomes keyferry and
    // keyferry-1.2.exe becomes keyferry-1.2.
    const QString program =
        arguments.isEmpty() ? QStringLiteral("keyferry") : QFileInfo(arguments.first()).completeBaseName();
    const auto usageError = [&](const QString& message) {
        // Both texts are filled in by one call, so a %1 or %2 that the user typed and the message
        // quotes is not replaced in turn.
        print(stderr, QStringLiteral("%1: %2\nTry '%1 --help'.\n").arg(program, message));
        result.exitCode = USAGE_ERROR;
        return result;
    };

    // parse() only reports a failure, where process() would print the error and end the program
    // itself.
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return usageError(
            QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    // Help is tested before the version, so giving both prints the help alone.
    if (parser.isSet(help)) {
        // Without an application object the parser cannot know the program's name.
        print(stdout, parser.helpText().replace(QStringLiteral("<executable_name>"), program));
        result.exitCode = 0;
        return result;
    }
    if (parser.isSet(version)) {
        print(stdout, versionText() + QLatin1Char('\n'));
        result.exitCode = 0;
        return result;
    }
    if (parser.isSet(host)) {
        // Spaces around the address are dropped before the check, so an empty or blank value is
        // refused; the error quotes the value as it was typed.
        const QString address = parser.value(host).trimmed();
        if (!isPlausibleAddress(address))
            return usageError(QStringLiteral("'%1' is not an address.").arg(parser.value(host)));
        result.options.host = address;
    }
    result.options.verbose = parser.isSet(verbose);
    return result;
}

} // namespace keyferry
