/*
 * Creates and removes a single child item and keeps the sizes of both in step. Activation,
 * completion and C++ owners all end in load(), which first drops the old child. Implicit size
 * flows up from the child through fit(), and actual size flows down through geometryChange().
 */
#include "LazyItem.h"

#include <QQmlEngine>
#include <QQmlInfo>

void LazyItem::setActive(bool active)
{
    if (std::exchange(m_isActive, active) == active)
        return;
    // Until the component is complete only the flag is kept, since the content may not be set yet;
    // componentComplete() then acts on it.
    if (isComponentComplete())
        active ? makeItem() : dropItem();
    emit activeChanged();
}

void LazyItem::componentComplete()
{
    QQuickItem::componentComplete();
    if (m_isActive)
        makeItem();
}

void LazyItem::geometryChange(const QRectF &geometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(geometry, oldGeometry);
    if (m_item)
        m_item->setSize(geometry.size());
}

void LazyItem::makeItem()
{
    if (m_content)
        load(*m_content);
}

void LazyItem::load(QQmlComponent &component, const QVariantMap &initialProperties)
{
    dropItem();
    QQmlContext *context = component.creationContext();
    // A component made in C++ has no creation context, as with a default skin in Skinnable.
    if (!context)
        context = component.engine()->rootContext();
    auto *item = qobject_cast<QQuickItem *>(component.beginCreate(context));
    if (!item) {
        qmlWarning(this) << "Cannot make the item: " << component.errorString();
        return;
    }
    item->setParent(this);
    item->setParentItem(this);
    m_item = item;
    // Required properties must have their values between beginCreate() and completeCreate(). The
    // parents are set by then too, so the child's bindings can use them.
    component.setInitialProperties(item, initialProperties);
    component.completeCreate();

    // The item's own code may have deactivated this in the meantime.
    if (m_item != item)
        return;
    connect(item, &QQuickItem::implicitWidthChanged, this, &LazyItem::fit);
    connect(item, &QQuickItem::implicitHeightChanged, this, &LazyItem::fit);
    fit();
    emit itemChanged();
}

/// The item is deleted later, since it is often its own button that deactivates it.
void LazyItem::dropItem()
{
    QQuickItem *item = std::exchange(m_item, nullptr);
    if (!item)
        return;
    // A dropped child lives on for a moment. Still connected, it could call fit() while m_item is
    // null.
    item->disconnect(this);
    item->setVisible(false);
    item->deleteLater();
    setImplicitSize(0, 0);
    emit itemChanged();
}

void LazyItem::fit()
{
    // The order matters: a new implicit size can change the actual size, which the child then
    // gets. For a child of 120x40, a holder with its width set to 200 passes down 200x40.
    setImplicitSize(m_item->implicitWidth(), m_item->implicitHeight());
    m_item->setSize(size());
}
