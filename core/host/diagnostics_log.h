#pragma once

// The program's log for bug reports: every Qt log message (each component
// writes through its own logging category, "keyferry.ssh", "keyferry.app",
// ...) goes to a file in the settings folder, which is rotated so that it
// never grows past a fixed bound. Passwords and file contents are never
// logged; callers log commands, exit codes, paths and sizes only.

#include <QStringList>

#include <cstdint>
#include <filesystem>

namespace keyferry::diagnostics {

struct LogOptions {
    std::filesystem::path file;
    // The current file is rotated before a line would take it past this size.
    std::int64_t maxFileBytes = std::int64_t{1024} * 1024;
    // Rotated files kept beside it: keyferry.log.1 (newest) .. keyferry.log.N.
    int keptOldFiles = 2;
    // Also print each line on standard error (--verbose).
    bool mirrorToTerminal = false;
};

// `keyferry.log` in the settings folder.
std::filesystem::path defaultLogFile();

// Routes Qt's messages into the log file (folder 0700, file 0600) for the
// rest of the process, or until uninstall(). A file that cannot be opened
// leaves the log off and is reported on standard error: the program runs
// on without it.
void install(const LogOptions& options);
// Closes the file and gives Qt its own message handler back.
void uninstall();

// The last `count` lines written, oldest first, reaching into the newest
// rotated file when the current one holds fewer. Empty when the log is off.
QStringList lastLines(int count);

} // namespace keyferry::diagnostics
