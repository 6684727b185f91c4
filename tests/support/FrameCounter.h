#pragma once

#include <QObject>

#include <atomic>
#include <chrono>

class QQuickWindow;

/// Numbers the frames of a window, so that a test can wait for the first frame that shows what
/// it has done.
///
/// With the threaded render loop a window synchronises its scene and swaps its frames on a thread
/// of its own. There the counter only counts, and it hands each swap over to its own thread, on
/// which a test waits. As the window's child it outlives that thread.
class FrameCounter final : public QObject
{
    Q_OBJECT

public:
    explicit FrameCounter(QQuickWindow *window);

    /// The frame that the window's next synchronisation makes. It shows whatever has been done
    /// on the window's thread until then.
    quint64 nextFrame() const { return m_synchronised + 1; }
    /// The newest frame that is on the screen; 0 before the first.
    quint64 shownFrame() const { return m_shown; }

    /// Has the window draw anew, and waits until a frame that shows what has been done so far is
    /// on the screen. False if none is within `patience`.
    [[nodiscard]] bool awaitFrame(std::chrono::milliseconds patience);

signals:
    /// On the counter's thread, in order.
    void shown(quint64 frame);

private:
    void tellShown(quint64 frame);

    QQuickWindow *m_window;
    /// Written only while the window's thread waits for the synchronisation.
    std::atomic<quint64> m_synchronised = 0;
    quint64 m_shown = 0;
};
