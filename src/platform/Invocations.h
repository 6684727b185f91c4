#pragma once

#include <QLocalServer>
#include <QObject>
#include <QStringList>

/// Brings the arguments of every later start of the app, such as a URL of its scheme, to the
/// instance that is already running on the same storage folder.
class Invocations : public QObject
{
    Q_OBJECT

public:
    explicit Invocations(const QString &storageFolder, QObject *parent = nullptr);
    ~Invocations() override;

    /// Becomes the running instance, on a socket that only this user can open.
    /// False if there is one already.
    bool listen();

    /// Hands `arguments` to the running instance. False if it does not answer.
    bool forward(const QStringList &arguments) const;

signals:
    void invoked(const QStringList &arguments);

private:
    void accept();

    QString m_socketPath;
    /// Locked while this is the running instance. The system lets go of it when the process ends,
    /// however it ends, so a crash leaves no stale lock behind.
    int m_lockFile = -1;
    QLocalServer m_server;
};
