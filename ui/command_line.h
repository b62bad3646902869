#pragma once

// The program's command line:
//
//   keyferry [--host ADDRESS] [--verbose]
//   keyferry --help | --version
//
// Read before the window exists, so that --help and --version work without a
// display.

#include <QString>
#include <QStringList>

#include <optional>

namespace keyferry {

struct CommandLineOptions {
    // The tablet's address to put in the address field; empty when not given.
    QString host;
    // Mirror the log to the terminal.
    bool verbose = false;
};

struct CommandLine {
    CommandLineOptions options;
    // Set when the program should stop at once with this status: after
    // --help or --version (status 0) or a usage error; the text is printed.
    std::optional<int> exitCode;
};

// `arguments` as in argv, the program's name first. Options that Qt's own
// application object takes (-platform, -style, ...) are let through for it.
CommandLine parseCommandLine(const QStringList& arguments);

// "KeyFerry 0.1.0".
QString versionText();

} // namespace keyferry
