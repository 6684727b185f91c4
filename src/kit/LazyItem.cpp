#include "LazyItem.h"

#include <QQmlInfo>

void LazyItem::setActive(bool active)
{
    if (std::exchange(m_isActive, active) == active)
        return;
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
    if (!m_content)
        return;
    auto *item = qobject_cast<QQuickItem *>(m_content->beginCreate(m_content->creationContext()));
    if (!item) {
        qmlWarning(this) << "Cannot make the item: " << m_content->errorString();
        return;
    }
    item->setParent(this);
    item->setParentItem(this);
    m_item = item;
    m_content->completeCreate();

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
    item->disconnect(this);
    item->setVisible(false);
    item->deleteLater();
    setImplicitSize(0, 0);
    emit itemChanged();
}

void LazyItem::fit()
{
    setImplicitSize(m_item->implicitWidth(), m_item->implicitHeight());
    m_item->setSize(size());
}
