/*
 * Decides at start-up whether this process is the first of its user or should hand its request to
 * the one already running. start() tries to connect to the known name: if that works it sends one
 * line and waits for "ok", otherwise it calls listen() and becomes the server. From then on
 * onNewConnection() reads such lines and emits raiseRequested. The platforms differ in how the
 * name is found: on Windows it is read from a file, elsewhere it is the instance's name itself.
 */
#include "single_instance.h"

#include "host/config.h"
#include "host/local_files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QWidget>

namespace keyferry {

namespace {

Q_LOGGING_CATEGORY(lcInstance, "keyferry.instance")

// How long a start waits for the running instance to connect or answer.
constexpr int ANSWER_LIMIT_MS = 3000;
// A request is one short line: "raise", a tab and the host.
constexpr qint64 MAX_REQUEST_BYTES = 1024;

// Gives "raise\n" without a host and "raise\ttablet\n" for the host "tablet"; the newline is what
// tells the receiver that the request is complete.
QByteArray requestFor(const QString& host)
{
    QByteArray request = "raise";
    if (!host.isEmpty())
        request += '\t' + host.toUtf8();
    return request + '\n';
}

} // namespace

SingleInstance::SingleInstance(QString name, QObject* parent)
    : QObject(parent)
    , m_name(std::move(name))
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultName()
{
#ifdef Q_OS_WIN
    return qpath(config::configDir() / "instance");
#else
    // The digest gives each home folder its own name, and 16 of its 64 hex digits keep the
    // socket's path short.
    const QByteArray digest =
        QCryptographicHash::hash(QDir::homePath().toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    const QString name = QStringLiteral("keyferry-") + QString::fromLatin1(digest);
    // The user's own runtime folder (mode 0700), not the shared /tmp, where
    // another user could take the name first.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? name : runtime + QLatin1Char('/') + name;
#endif
}

SingleInstance::Outcome SingleInstance::start(const QString& host)
{
    // Two starts at the same moment must not both decide they are the first.
    const QString lockPath = QDir::isAbsolutePath(m_name)
                                 ? m_name + QStringLiteral(".lock")
                                 : QDir::temp().filePath(m_name + QStringLiteral(".lock"));
    // Waits up to three seconds. A lock obtained here is released when start() returns, which is
    // after listen(), so the next start finds a server to connect to.
    QLockFile lock(lockPath);
    lock.tryLock(ANSWER_LIMIT_MS);

    QLocalSocket socket;
    if (const QString running = runningServerName(); !running.isEmpty())
        socket.connectToServer(running);
    // With no known name the socket was never told to connect, so this is false at once and the
    // start goes on as the first.
    if (socket.waitForConnected(ANSWER_LIMIT_MS)) {
        socket.write(requestFor(host));
        socket.waitForBytesWritten(ANSWER_LIMIT_MS);
        // The answer may come in pieces; the loop ends with a full line, or when nothing more
        // arrives within the limit or the connection closes.
        while (!socket.canReadLine() && socket.waitForReadyRead(ANSWER_LIMIT_MS)) {
        }
        if (socket.canReadLine() && socket.readLine().trimmed() == "ok") {
            qCInfo(lcInstance) << "Another KeyFerry runs; it was asked to come to the front";
            return Outcome::Raised;
        }
        qCWarning(lcInstance) << "Another KeyFerry runs but did not answer";
        return Outcome::NoAnswer;
    }

    // Failing to listen does not stop the program: it still runs as First, but other starts cannot
    // reach it. Both versions of listen() create m_server before they can fail, which the lines
    // below rely on.
    if (!listen())
        qCWarning(lcInstance) << "Cannot listen for other starts:" << m_server->errorString();
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    return Outcome::First;
}

#ifdef Q_OS_WIN
QString SingleInstance::runningServerName() const
{
    QFile file(m_name);
    // No file means no instance has left a name. A file left by an ended run names a pipe that no
    // longer answers, so start() goes on to listen and replaces it.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readLine(MAX_REQUEST_BYTES).trimmed());
}

bool SingleInstance::listen()
{
    // Unguessable, and told only to those who can read the user's private
    // folder: no other user can take the name first, nor even find it.
    QString pipe = QStringLiteral("keyferry-");
    // Four 32-bit numbers make 128 random bits. Padding keeps each at eight digits, 1f becoming
    // 0000001f, so the name always ends in 32 hex digits.
    for (int i = 0; i < 4; ++i)
        pipe +=
            QString::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, QLatin1Char('0'));
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // The pipe listens before its name is written, so a reader of the new file finds a server
    // behind it.
    if (!m_server->listen(pipe))
        return false;
    const std::filesystem::path file(m_name.toStdU16String());
    try {
        createPrivateFolder(file.parent_path());
    } catch (const std::exception& e) {
        qCWarning(lcInstance) << "No private folder for the instance's name:" << e.what();
        // Still true, because the pipe does listen; other starts just cannot learn its name.
        return true;
    }
    if (const QString error = writeAtomically(file, pipe.toStdString() + '\n'); !error.isEmpty())
        qCWarning(lcInstance) << "Cannot leave the instance's name for other starts:" << error;
    return true;
}
#else
QString SingleInstance::runningServerName() const
{
    return m_name;
}

// Call it only after start() failed to connect: removing the socket file of a live instance would
// cut it off from later starts.
bool SingleInstance::listen()
{
    // Nobody answers: a socket file left by a crashed run would block listening.
    QLocalServer::removeServer(m_name);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    return m_server->listen(m_name);
}
#endif

void SingleInstance::onNewConnection()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // A partial line is left in the buffer for the next readyRead, unless it has outgrown
            // the limit without a newline; then the connection is dropped.
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > MAX_REQUEST_BYTES)
                    socket->abort();
                return;
            }
            const QByteArray line = socket->readLine(MAX_REQUEST_BYTES).trimmed();
            // For "raise\ttablet" the tab is at 5, so the verb is the first five characters and
            // the host starts at 6. No tab means no host.
            const qsizetype tab = line.indexOf('\t');
            const QByteArray verb = tab < 0 ? line : line.left(tab);
            if (verb != "raise") {
                socket->abort();
                return;
            }
            const QString host = tab < 0 ? QString() : QString::fromUtf8(line.mid(tab + 1));
            // Answered before the signal is emitted, so slow slots cannot use up the time the
            // other start waits.
            socket->write("ok\n");
            socket->flush();
            socket->disconnectFromServer();
            emit raiseRequested(host);
        });
    }
}

void bringToFront(QWidget& window)
{
    // show() alone would leave a minimised window minimised.
    if (window.isMinimized())
        window.showNormal();
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace keyferry
