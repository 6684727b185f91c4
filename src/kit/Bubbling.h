#pragma once

#include "Event.h"

#include <QObject>
#include <QVariant>

#include <concepts>

/// Lets an event climb from a view to the views around it, so that a container hears its
/// children without knowing them. A pop-up lies in the pop-up layer, outside its opener.
namespace Bubbling {

/// Carries the events that reach one object. Use listen() and dispatch() instead.
class Relay : public QObject
{
    Q_OBJECT

public:
    static Relay *of(QObject *target);
    static void deliver(QObject *origin, const QVariant &event, bool bubbles);

signals:
    void heard(const QVariant &event);

private:
    using QObject::QObject;
};

/// The next step up: for an item where it is shown, which for a row or a pop-up is not its owner.
QObject *containerOf(const QObject *object);

/// Tells the listeners of `origin` and, if the event bubbles, those of everything around it.
template<std::derived_from<Event> E>
void dispatch(QObject *origin, const E &event)
{
    Relay::deliver(origin, QVariant::fromValue(event), event.bubbles);
}

/// Calls `handler` for each event of class E and of `type` that reaches `target`, for as long as
/// `context` lives.
template<std::derived_from<Event> E, std::invocable<const E &> Handler>
void listen(QObject *target, const QString &type, QObject *context, Handler handler)
{
    QObject::connect(
        Relay::of(target), &Relay::heard, context, [type, handler](const QVariant &event) {
            if (event.metaType() == QMetaType::fromType<E>() && event.value<E>().type == type)
                handler(event.value<E>());
        });
}

} // namespace Bubbling
