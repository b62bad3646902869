/*
 * Gives the process its application user model id, reads that id back, and sets the application's
 * window icon from a file.
 */
#include "windows_identity.h"

#include "host/local_files.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImageReader>

#ifdef Q_OS_WIN
#include <shobjidl.h>
#include <windows.h>
#endif

namespace keyferry {

void setAppUserModelId()
{
#ifdef Q_OS_WIN
    ::SetCurrentProcessExplicitAppUserModelID(APP_USER_MODEL_ID);
#endif
}

QString appUserModelId()
{
    QString id;
#ifdef Q_OS_WIN
    PWSTR current = nullptr;
    // The shell allocates the string, so it is copied into the QString and then freed with
    // CoTaskMemFree, which accepts the null left by a failed call.
    if (SUCCEEDED(::GetCurrentProcessExplicitAppUserModelID(&current)) && current)
        id = QString::fromWCharArray(current);
    ::CoTaskMemFree(current);
#endif
    return id;
}

bool setWindowIconFromFile(const std::filesystem::path& icoFile)
{
    const QString file = qpath(icoFile);
    // QIcon reads lazily and stays silent: ask the reader (Qt's ico plugin) first.
    if (!QFile::exists(file) || !QImageReader(file).canRead())
        return false;
    QApplication::setWindowIcon(QIcon(file));
    return true;
}

} // namespace keyferry
