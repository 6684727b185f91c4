#pragma once

#include "Skinnable.h"

/// A value within a range. It remembers the value that was asked for, so the three can be set in
/// any order.
class RangeControl : public Skinnable
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal minimum MEMBER m_minimum NOTIFY rangeChanged)
    Q_PROPERTY(qreal maximum MEMBER m_maximum NOTIFY rangeChanged)
    /// The value moves in steps of this size from `minimum`; 0 for no steps.
    Q_PROPERTY(qreal snapInterval MEMBER m_snapInterval NOTIFY rangeChanged)
    Q_PROPERTY(qreal value READ value WRITE setValue NOTIFY valueChanged)
    /// How far the value is through the range, from 0 to 1. An empty range gives 0.
    Q_PROPERTY(qreal position READ position NOTIFY valueChanged)
    /// The position in whole percent, such as "99%". Only a full range gives "100%".
    Q_PROPERTY(QString percentText READ percentText NOTIFY valueChanged)
    /// An object with a signal `progress(loaded, total)`. The control does not keep it alive.
    Q_PROPERTY(QObject *eventSource READ eventSource WRITE setEventSource NOTIFY eventSourceChanged)

public:
    explicit RangeControl(QQuickItem *parent = nullptr);

    qreal value() const;
    void setValue(qreal value);
    qreal position() const;
    QString percentText() const;

    QObject *eventSource() const { return m_eventSource; }
    void setEventSource(QObject *source);

signals:
    void rangeChanged();
    void valueChanged();
    void eventSourceChanged();

private:
    qreal m_minimum = 0;
    qreal m_maximum = 1;
    qreal m_snapInterval = 0;
    qreal m_askedValue = 0;
    QPointer<QObject> m_eventSource;
};
