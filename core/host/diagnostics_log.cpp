#include "host/diagnostics_log.h"

#include "host/config.h"
#include "host/local_files.h"
#include "host/resource_dir.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSysInfo>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <system_error>

namespace keyferry::diagnostics {

namespace {

Q_LOGGING_CATEGORY(lcLog, "keyferry.log")

// One message never takes more than this, so a runaway message cannot push
// everything else out of the log.
constexpr qsizetype MAX_LINE_BYTES = 8 * 1024;

struct LogState {
    std::mutex mutex;
    QFile file;
    LogOptions options;
    QtMessageHandler previous = nullptr;
    bool open = false;
};

LogState& state()
{
    static LogState s;
    return s;
}

// Set while this thread writes to the log: a message raised by the writing
// itself goes to Qt's own handler instead of coming round again.
thread_local bool writing = false;

std::filesystem::path old_file(const std::filesystem::path& file, int n)
{
    std::filesystem::path p = file;
    p += "." + std::to_string(n);
    return p;
}

char level_letter(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return 'D';
    case QtInfoMsg: return 'I';
    case QtWarningMsg: return 'W';
    case QtCriticalMsg: return 'E';
    case QtFatalMsg: return 'F';
    }
    return '?';
}

QByteArray format_line(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    QString text = message;
    // Continuation lines stay recognisable as part of their message.
    text.replace(QLatin1Char('\n'), QStringLiteral("\n    "));
    QByteArray line = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toUtf8();
    line += ' ';
    line += level_letter(type);
    line += ' ';
    line += context.category ? context.category : "default";
    line += ": ";
    line += text.toUtf8();
    if (line.size() > MAX_LINE_BYTES - 1) {
        line.truncate(MAX_LINE_BYTES - 4);
        line += "...";
    }
    line += '\n';
    return line;
}

bool open_current(LogState& s)
{
    s.file.setFileName(qpath(s.options.file));
    const auto owner_only = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (!s.file.open(QIODevice::WriteOnly | QIODevice::Append, owner_only))
        return false;
    // A file left by an older run may be readable by others.
    s.file.setPermissions(owner_only);
    return true;
}

void rotate(LogState& s)
{
    s.file.close();
    std::error_code ec;
    const auto& file = s.options.file;
    if (s.options.kept_old_files > 0) {
        std::filesystem::remove(old_file(file, s.options.kept_old_files), ec);
        for (int n = s.options.kept_old_files - 1; n >= 1; --n)
            std::filesystem::rename(old_file(file, n), old_file(file, n + 1), ec);
        std::filesystem::rename(file, old_file(file, 1), ec);
    }
    // Whatever could not be moved aside is emptied: the bound holds either way.
    std::filesystem::remove(file, ec);
    s.open = open_current(s);
}

void write_line(LogState& s, QByteArray line)
{
    if (line.size() > s.options.max_file_bytes) {
        line.truncate(static_cast<qsizetype>(s.options.max_file_bytes) - 4);
        line += "...\n";
    }
    if (s.file.size() + line.size() > s.options.max_file_bytes)
        rotate(s);
    if (!s.open)
        return;
    s.file.write(line);
    // Unbuffered in effect: the lines before a crash are the ones that matter.
    s.file.flush();
}

void handle_message(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    LogState& s = state();
    if (writing) {
        if (s.previous)
            s.previous(type, context, message);
        return;
    }
    writing = true;
    QtMessageHandler previous = nullptr;
    bool mirror = false;
    {
        std::lock_guard lock(s.mutex);
        if (s.open)
            write_line(s, format_line(type, context, message));
        previous = s.previous;
        mirror = s.options.mirror_to_terminal || !s.open;
    }
    if (mirror && previous)
        previous(type, context, message);
    writing = false;
}

QStringList lines_of(const std::filesystem::path& path)
{
    QFile file(qpath(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

std::filesystem::path default_log_file()
{
    return config::CONFIG_DIR() / "keyferry.log";
}

void install(const LogOptions& options)
{
    uninstall();
    LogState& s = state();
    {
        std::lock_guard lock(s.mutex);
        s.options = options;
        s.options.max_file_bytes = std::max<std::int64_t>(options.max_file_bytes, 1024);
        s.options.kept_old_files = std::max(options.kept_old_files, 0);

        std::error_code ec;
        const auto folder = options.file.parent_path();
        std::filesystem::create_directories(folder, ec);
        // The log names the tablet's address and what ran on it: for this user's eyes only.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec);
        s.open = open_current(s);
        if (!s.open)
            std::fprintf(stderr, "KeyFerry: no log file: could not open %s: %s\n",
                         options.file.string().c_str(), s.file.errorString().toLocal8Bit().constData());
        s.previous = qInstallMessageHandler(handle_message);
    }
    // Which build, where, and which data folder it found: the first questions of any bug report.
    qCInfo(lcLog).noquote() << "KeyFerry" << KEYFERRY_VERSION << "on" << QSysInfo::prettyProductName()
                            << "with Qt" << qVersion() << "- data in" << qpath(resource_base_dir());
}

void uninstall()
{
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.previous && !s.open)
        return;
    qInstallMessageHandler(s.previous);
    s.previous = nullptr;
    s.file.close();
    s.open = false;
}

QStringList last_lines(int count)
{
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.open || count <= 0)
        return {};
    QStringList lines = lines_of(s.options.file);
    if (lines.size() < count && s.options.kept_old_files > 0)
        lines = lines_of(old_file(s.options.file, 1)) + lines;
    if (lines.size() > count)
        lines = lines.mid(lines.size() - count);
    return lines;
}

} // namespace keyferry::diagnostics
