#include "FrameCounter.h"

#include <QEventLoop>
#include <QQuickWindow>
#include <QTimer>

FrameCounter::FrameCounter(QQuickWindow *window)
    : QObject(window)
    , m_window(window)
{
    // Both are sent on the render thread, if there is one. A frame is swapped before the next
    // synchronisation begins, so the count then is the frame's number.
    connect(
        window, &QQuickWindow::beforeSynchronizing, this, [this] { ++m_synchronised; },
        Qt::DirectConnection);
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] {
            QMetaObject::invokeMethod(
                this, [this, frame = m_synchronised.load()] { tellShown(frame); },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

bool FrameCounter::awaitFrame(std::chrono::milliseconds patience)
{
    const quint64 wanted = nextFrame();
    m_window->update();

    QEventLoop loop;
    connect(this, &FrameCounter::shown, &loop, [&](quint64 frame) {
        if (frame >= wanted)
            loop.quit();
    });
    QTimer::singleShot(patience, &loop, &QEventLoop::quit);
    loop.exec();
    return m_shown >= wanted;
}

void FrameCounter::tellShown(quint64 frame)
{
    m_shown = frame;
    emit shown(frame);
}
