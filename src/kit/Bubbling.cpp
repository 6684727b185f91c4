#include "Bubbling.h"

#include <QPointer>
#include <QQuickItem>

namespace Bubbling {

namespace {

Relay *findRelay(const QObject *target)
{
    return target->findChild<Relay *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

QObject *containerOf(const QObject *object)
{
    const auto *item = qobject_cast<const QQuickItem *>(object);
    return item ? item->parentItem() : object->parent();
}

Relay *Relay::of(QObject *target)
{
    Relay *relay = findRelay(target);
    return relay ? relay : new Relay(target);
}

void Relay::deliver(QObject *origin, const QVariant &event, bool bubbles)
{
    // The way up is fixed first, since a listener may take the origin off the screen.
    QList<QPointer<Relay>> relays;
    for (QObject *target = origin; target; target = bubbles ? containerOf(target) : nullptr)
        relays << findRelay(target);

    for (const QPointer<Relay> &relay : relays) {
        if (relay)
            emit relay->heard(event);
    }
}

} // namespace Bubbling
