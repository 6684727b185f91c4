/*
 * Helps tests to wait, to print Qt values in failure messages, to handle whole files, and to fail
 * on QML warnings. Waiting means running the event loop in small turns: eventually() repeats
 * settle() until its condition holds or time is up.
 */
#include "Testing.h"

#include "Files.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QFile>
#include <QThread>
#include <QVariant>

namespace {

QtMessageHandler previousHandler = nullptr;

void onMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Everything above debug and info counts, critical messages included.
    const bool isWarning = type != QtDebugMsg && type != QtInfoMsg;
    const bool isFromQml = message.contains(".qml") || message.contains("QML")
                           || message.contains("QQml") || QByteArray(context.file).endsWith(".qml");
    if (isWarning && isFromQml)
        ADD_FAILURE() << "QML warning: " << message;
    else
        previousHandler(type, context, message);
}

} // namespace

void PrintTo(const QString &text, std::ostream *out)
{
    *out << testing::PrintToString(text.toStdString());
}

// Cut to 400 bytes, so that a large body does not swamp the message.
void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << testing::PrintToString(bytes.left(400).toStdString());
}

void PrintTo(const QVariant &value, std::ostream *out)
{
    *out << QDebug::toString(value);
}

std::ostream &operator<<(std::ostream &out, const QString &text)
{
    return out << text.toStdString();
}

bool eventually(const std::function<bool()> &condition, std::chrono::milliseconds patience)
{
    const QDeadlineTimer deadline(patience);
    // The condition is tested before the deadline, so it gets at least one try even with no
    // patience at all.
    for (settle(); !condition(); settle()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return true;
}

void settle()
{
    constexpr int longestChain = 5;
    for (int turn = 0; turn < longestChain; ++turn) {
        QCoreApplication::processEvents();
        // processEvents() leaves out deleteLater() requests, so these are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same result as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content)
{
    ASSERT_TRUE(Files::writeWhole(path, content)) << path;
}

void failTestsOnQmlWarnings()
{
    // To be called once: a second call would make onMessage() its own predecessor, and it would
    // call itself without end.
    previousHandler = qInstallMessageHandler(onMessage);
}
