#include "Invocations.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <sys/file.h>

namespace {

constexpr int patienceMs = 3000;
constexpr int pauseMs = 20;

QString socketPathFor(const QString &storageFolder)
{
    const QByteArray digest =
        QCryptographicHash::hash(storageFolder.toUtf8(), QCryptographicHash::Sha256);
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/vocamo-"
           + digest.toHex().left(16);
}

} // namespace

Invocations::Invocations(const QString &storageFolder, QObject *parent)
    : QObject(parent)
    , m_storage(storageFolder)
    , m_lock(storageFolder + "/instance.lock")
    , m_socketPath(socketPathFor(storageFolder))
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &Invocations::accept);
}

Invocations::Claim Invocations::listen()
{
    if (!Files::openToWrite(m_lock, QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        m_error = QString("%1: %2").arg(m_lock.fileName(), m_lock.errorString());
        return Claim::Failed;
    }
    if (::flock(m_lock.handle(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            return Claim::HeldElsewhere;
        m_error = QString("%1: %2").arg(m_lock.fileName(), QString::fromLocal8Bit(strerror(errno)));
        m_lock.close();
        return Claim::Failed;
    }
    // What an instance that has gone noted is no longer true.
    m_lock.resize(0);

    QLocalServer::removeServer(m_socketPath); // left behind by a crash
    const bool isListening = m_server.listen(m_socketPath);
    if (!isListening)
        qWarning() << "Hand-offs cannot reach this instance:" << m_server.errorString();
    // An empty line tells later starts that there is no socket to wait for.
    m_lock.write(QFile::encodeName(isListening ? m_socketPath : QString()) + '\n');
    m_lock.flush();
    return Claim::Running;
}

bool Invocations::forward(const QStringList &arguments)
{
    // The running instance may hold its lock and not be listening yet.
    const QDeadlineTimer deadline(patienceMs);
    std::optional<QByteArray> socketPath;
    while (!(socketPath = notedSocket())) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(pauseMs);
    }
    // It may also run with another runtime folder, whose socket this start does not see.
    if (*socketPath != QFile::encodeName(m_socketPath))
        return false;

    // The note may be one that an instance which is only now starting has yet to replace.
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    while (!socket.waitForConnected(patienceMs)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(pauseMs);
        socket.connectToServer(m_socketPath);
    }

    QDataStream stream(&socket);
    stream << arguments;
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(patienceMs))
            return false;
    }
    return true;
}

std::optional<QByteArray> Invocations::notedSocket()
{
    if (!m_lock.seek(0))
        return std::nullopt;
    const QByteArray note = m_lock.readAll();
    if (!note.endsWith('\n'))
        return std::nullopt;
    return note.chopped(1);
}

void Invocations::accept()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            QDataStream stream(socket);
            QStringList arguments;
            stream.startTransaction();
            stream >> arguments;
            if (stream.commitTransaction())
                emit invoked(arguments);
        });
    }
}
