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
constexpr qsizetype MAX_LINE_BYTES = qsizetype{8} * 1024;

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

std::filesystem::path oldFile(const std::filesystem::path& file, int n)
{
    std::filesystem::path p = file;
    p += "." + std::to_string(n);
    return p;
}

char levelLetter(QtMsgType type)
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

QByteArray formatLine(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    QString text = message;
    // Continuation lines stay recognisable as part of their message.
    text.replace(QLatin1Char('\n'), QStringLiteral("\n    "));
    QByteArray line = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toUtf8();
    line += ' ';
    line += levelLetter(type);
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

bool openCurrent(LogState& s)
{
    s.file.setFileName(qpath(s.options.file));
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (!s.file.open(QIODevice::WriteOnly | QIODevice::Append, ownerOnly))
        return false;
    // A file left by an older run may be readable by others.
    s.file.setPermissions(ownerOnly);
    return true;
}

void rotate(LogState& s)
{
    s.file.close();
    std::error_code ec;
    const auto& file = s.options.file;
    if (s.options.keptOldFiles > 0) {
        std::filesystem::remove(oldFile(file, s.options.keptOldFiles), ec);
        for (int n = s.options.keptOldFiles - 1; n >= 1; --n)
            std::filesystem::rename(oldFile(file, n), oldFile(file, n + 1), ec);
        std::filesystem::rename(file, oldFile(file, 1), ec);
    }
    // Whatever could not be moved aside is emptied: the bound holds either way.
    std::filesystem::remove(file, ec);
    s.open = openCurrent(s);
}

void writeLine(LogState& s, QByteArray line)
{
    if (line.size() > s.options.maxFileBytes) {
        line.truncate(static_cast<qsizetype>(s.options.maxFileBytes) - 4);
        line += "...\n";
    }
    if (s.file.size() + line.size() > s.options.maxFileBytes)
        rotate(s);
    if (!s.open)
        return;
    s.file.write(line);
    // Unbuffered in effect: the lines before a crash are the ones that matter.
    s.file.flush();
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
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
            writeLine(s, formatLine(type, context, message));
        previous = s.previous;
        mirror = s.options.mirrorToTerminal || !s.open;
    }
    if (mirror && previous)
        previous(type, context, message);
    writing = false;
}

QStringList linesOf(const std::filesystem::path& path)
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

std::filesystem::path defaultLogFile()
{
    return config::configDir() / "keyferry.log";
}

void install(const LogOptions& options)
{
    uninstall();
    LogState& s = state();
    {
        std::lock_guard lock(s.mutex);
        s.options = options;
        s.options.maxFileBytes = std::max<std::int64_t>(options.maxFileBytes, 1024);
        s.options.keptOldFiles = std::max(options.keptOldFiles, 0);

        // The log names the tablet's address and what ran on it: for this user's eyes only.
        try {
            createPrivateFolder(options.file.parent_path());
        } catch (const std::exception&) {
            // Opening the file below fails too, and says why.
        }
        s.open = openCurrent(s);
        if (!s.open)
            std::fprintf(stderr, "KeyFerry: no log file: could not open %s: %s\n",
                         options.file.string().c_str(), s.file.errorString().toLocal8Bit().constData());
        s.previous = qInstallMessageHandler(handleMessage);
    }
    // Which build, where, and which data folder it found: the first questions of any bug report.
    qCInfo(lcLog).noquote() << "KeyFerry" << KEYFERRY_VERSION << "on" << QSysInfo::prettyProductName()
                            << "with Qt" << qVersion() << "- data in" << qpath(resourceBaseDir());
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

QStringList lastLines(int count)
{
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.open || count <= 0)
        return {};
    QStringList lines = linesOf(s.options.file);
    if (lines.size() < count && s.options.keptOldFiles > 0)
        lines = linesOf(oldFile(s.options.file, 1)) + lines;
    if (lines.size() > count)
        lines = lines.mid(lines.size() - count);
    return lines;
}

} // namespace keyferry::diagnostics
