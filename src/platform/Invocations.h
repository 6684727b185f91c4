#pragma once

#include "Files.h"

#include <QFile>
#include <QLocalServer>
#include <QObject>
#include <QStringList>

/// Keeps one instance of the app to each storage folder, and brings the arguments of every later
/// start, such as a URL of its scheme, to the instance that runs there.
class Invocations : public QObject
{
    Q_OBJECT

public:
    explicit Invocations(const QString &storageFolder, QObject *parent = nullptr);

    enum class Claim {
        Running, ///< this is the instance of the storage folder
        HeldElsewhere, ///< another instance runs on it
        Failed, ///< the folder cannot be locked: see errorString()
    };

    /// Tries to become the instance of the storage folder, and then listens for later starts on a
    /// socket that only this user can open.
    Claim listen();
    QString errorString() const { return m_error; }

    /// Hands `arguments` to the instance that holds the storage folder. False if it cannot be
    /// reached from here, such as from a start with another runtime folder, or does not answer.
    bool forward(const QStringList &arguments);

signals:
    void invoked(const QStringList &arguments);

private:
    void accept();
    /// The socket that the running instance noted once it listened; nothing before.
    std::optional<QByteArray> notedSocket();

    /// The lock guards the session, so it lies with it, whatever the runtime folder.
    Files::PrivateFolder m_storage;
    /// Locked while this is the running instance. The system lets go of it when the process ends,
    /// however it ends, so a crash leaves no stale lock behind. It holds the socket's path.
    QFile m_lock;
    /// A socket's path is limited to about 100 bytes, so it lies in the runtime folder.
    QString m_socketPath;
    QLocalServer m_server;
    QString m_error;
};
