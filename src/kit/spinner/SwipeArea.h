#pragma once

#include <QQuickItem>

/// Tells horizontal swipes from taps, in its own units. It leaves a vertical drag to a scrolling
/// area around it.
class SwipeArea : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SwipeArea(QQuickItem *parent = nullptr);

signals:
    void tapped(qreal x, qreal y);
    void swipeStarted();
    void swiped(qreal distance);
    /// `velocity` is in units a second, and 0 if the finger had come to rest.
    void swipeEnded(qreal velocity);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private:
    void endSwipe(qreal velocity);

    bool m_swiping = false;
    qreal m_pressX = 0;
    qreal m_lastX = 0;
    quint64 m_lastMs = 0;
    qreal m_velocity = 0;
};
