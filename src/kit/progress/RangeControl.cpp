/*
 * Keeps the requested number untouched and derives the snapped, clamped value from it on each
 * read, so a request outside the range can take effect once the range grows.
 */
#include "RangeControl.h"

#include <algorithm>
#include <cmath>

RangeControl::RangeControl(QQuickItem *parent)
    : Skinnable(parent)
{
    connect(this, &RangeControl::rangeChanged, this, &RangeControl::valueChanged);
}

qreal RangeControl::value() const
{
    qreal value = m_askedValue;
    // Snapping before clamping keeps the maximum reachable: from 0 to 10 in steps of 4, asking for
    // 10 rounds 2.5 up to 3 steps, giving 12, which is then cut to 10.
    if (m_snapInterval > 0)
        value = m_minimum + std::round((value - m_minimum) / m_snapInterval) * m_snapInterval;
    return std::max(m_minimum, std::min(value, m_maximum));
}

void RangeControl::setValue(qreal value)
{
    if (std::exchange(m_askedValue, value) != value)
        emit valueChanged();
}

qreal RangeControl::position() const
{
    return m_maximum > m_minimum ? (value() - m_minimum) / (m_maximum - m_minimum) : 0;
}

QString RangeControl::percentText() const
{
    constexpr qreal roundingError = 1e-9; // 100 * 0.29 is just below 29
    // The conversion to int drops the fraction, so 99.9 shows as 99%.
    return QString::number(int(100 * position() + roundingError)) + u'%';
}

void RangeControl::setEventSource(QObject *source)
{
    if (source == m_eventSource)
        return;
    m_eventSource = source;
    emit eventSourceChanged();
}
