#include "Invocations.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr int patienceMs = 3000;

/// A socket's path is limited to about 100 bytes, so it cannot lie in the storage folder itself.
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
    , m_socketPath(socketPathFor(storageFolder))
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &Invocations::accept);
}

Invocations::~Invocations()
{
    if (m_lockFile >= 0)
        ::close(m_lockFile);
}

bool Invocations::listen()
{
    const QByteArray lockPath = QFile::encodeName(m_socketPath + ".lock");
    const int lockFile = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFile >= 0 && ::flock(lockFile, LOCK_EX | LOCK_NB) == 0) {
        m_lockFile = lockFile;
    } else if (lockFile >= 0) {
        const bool isHeldElsewhere = errno == EWOULDBLOCK;
        ::close(lockFile);
        if (isHeldElsewhere)
            return false;
    }
    // Without a lock to hold, this instance runs alone rather than not at all.

    QLocalServer::removeServer(m_socketPath); // left behind by a crash
    if (!m_server.listen(m_socketPath))
        qWarning() << "Hand-offs cannot reach this instance:" << m_server.errorString();
    return true;
}

bool Invocations::forward(const QStringList &arguments) const
{
    // The running instance may hold its lock and not be listening yet.
    QLocalSocket socket;
    const QDeadlineTimer deadline(patienceMs);
    socket.connectToServer(m_socketPath);
    while (!socket.waitForConnected(patienceMs)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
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
