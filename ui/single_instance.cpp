#include "single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QWidget>

namespace keyferry {

namespace {

Q_LOGGING_CATEGORY(lcInstance, "keyferry.instance")

// How long a start waits for the running instance to connect or answer.
constexpr int ANSWER_LIMIT_MS = 3000;
// A request is one short line: "raise", a tab and the host.
constexpr qint64 MAX_REQUEST_BYTES = 1024;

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
    const QByteArray digest =
        QCryptographicHash::hash(QDir::homePath().toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    const QString name = QStringLiteral("keyferry-") + QString::fromLatin1(digest);
#ifdef Q_OS_WIN
    return name;
#else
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
    QLockFile lock(lockPath);
    lock.tryLock(ANSWER_LIMIT_MS);

    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (socket.waitForConnected(ANSWER_LIMIT_MS)) {
        socket.write(requestFor(host));
        socket.waitForBytesWritten(ANSWER_LIMIT_MS);
        while (!socket.canReadLine() && socket.waitForReadyRead(ANSWER_LIMIT_MS)) {
        }
        if (socket.canReadLine() && socket.readLine().trimmed() == "ok") {
            qCInfo(lcInstance) << "Another KeyFerry runs; it was asked to come to the front";
            return Outcome::Raised;
        }
        qCWarning(lcInstance) << "Another KeyFerry runs but did not answer";
        return Outcome::NoAnswer;
    }

    // Nobody answers: a socket file left by a crashed run would block listening.
    QLocalServer::removeServer(m_name);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name))
        qCWarning(lcInstance) << "Cannot listen for other starts:" << m_server->errorString();
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    return Outcome::First;
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > MAX_REQUEST_BYTES)
                    socket->abort();
                return;
            }
            const QByteArray line = socket->readLine(MAX_REQUEST_BYTES).trimmed();
            const qsizetype tab = line.indexOf('\t');
            const QByteArray verb = tab < 0 ? line : line.left(tab);
            if (verb != "raise") {
                socket->abort();
                return;
            }
            const QString host = tab < 0 ? QString() : QString::fromUtf8(line.mid(tab + 1));
            socket->write("ok\n");
            socket->flush();
            socket->disconnectFromServer();
            emit raiseRequested(host);
        });
    }
}

void bringToFront(QWidget& window)
{
    if (window.isMinimized())
        window.showNormal();
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace keyferry
