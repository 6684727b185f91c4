/*
 * Follows one press at a time and decides whether it is a tap or a swipe. A press becomes a swipe
 * once it moves horizontally beyond the platform's drag distance, and from then on each move
 * reports its distance from the press. A swipe ends once, through a release or the loss of the
 * mouse grab.
 */
#include "SwipeArea.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <numeric>

namespace {

/// A finger that has not moved for this long throws nothing.
constexpr quint64 restMs = 100;

} // namespace

SwipeArea::SwipeArea(QQuickItem *parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void SwipeArea::mousePressEvent(QMouseEvent *event)
{
    m_pressX = m_lastX = event->position().x();
    m_lastMs = event->timestamp();
    m_velocity = 0;
}

void SwipeArea::mouseMoveEvent(QMouseEvent *event)
{
    const qreal x = event->position().x();
    // A move with an unchanged timestamp would divide by zero. Its distance is not lost, as
    // m_lastX stays behind for the next step.
    if (event->timestamp() > m_lastMs) {
        const qreal seconds = qreal(event->timestamp() - m_lastMs) / 1000;
        // Averaging smooths out jitter: two steps at 1000 units a second after a press give 500,
        // then 750.
        m_velocity = std::midpoint(m_velocity, (x - m_lastX) / seconds);
        m_lastX = x;
        m_lastMs = event->timestamp();
    }

    if (!m_swiping && qAbs(x - m_pressX) > QGuiApplication::styleHints()->startDragDistance()) {
        m_swiping = true;
        // From here on a surrounding Flickable can no longer take the drag over.
        setKeepMouseGrab(true);
        emit swipeStarted();
    }
    if (m_swiping)
        emit swiped(x - m_pressX);
}

void SwipeArea::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_swiping)
        endSwipe(event->timestamp() < m_lastMs + restMs ? m_velocity : 0);
    else if (contains(event->position()))
        emit tapped(event->position().x(), event->position().y());
}

void SwipeArea::mouseUngrabEvent()
{
    // No release follows a lost grab, so the swipe ends here without a throw. After a normal
    // release m_swiping is already false and nothing is sent twice.
    if (m_swiping)
        endSwipe(0);
}

void SwipeArea::endSwipe(qreal velocity)
{
    m_swiping = false;
    setKeepMouseGrab(false);
    emit swipeEnded(velocity);
}
