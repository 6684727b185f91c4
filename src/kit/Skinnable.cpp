/*
 * Makes the skin once three things hold: the host is complete, it is visible, and no skin exists
 * yet. Every event that can change one of these calls ensureSkin(), which may be called at any
 * time. The skin lives in a LazyItem that is driven only by load() and dropItem(); it gets the
 * host's size and returns its implicit size.
 */
#include "Skinnable.h"

#include <QQmlEngine>

Skinnable::Skinnable(QQuickItem *parent)
    : QQuickItem(parent)
    , m_holder(std::make_unique<LazyItem>(this))
{
    connect(m_holder.get(), &QQuickItem::implicitWidthChanged, this, &Skinnable::adoptImplicitSize);
    connect(m_holder.get(), &QQuickItem::implicitHeightChanged, this,
            &Skinnable::adoptImplicitSize);
}

void Skinnable::setSkin(QQmlComponent *skin)
{
    if (skin == m_skin)
        return;
    m_skin = skin;
    // The old skin has to go first, as ensureSkin() does nothing while there is one. A hidden host
    // stays without a skin until it is shown.
    m_holder->dropItem();
    ensureSkin();
    emit skinChanged();
}

void Skinnable::componentComplete()
{
    QQuickItem::componentComplete();
    ensureSkin();
}

void Skinnable::geometryChange(const QRectF &geometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(geometry, oldGeometry);
    m_holder->setSize(size());
}

void Skinnable::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    // Hiding the host leaves its skin in place, so showing it again is cheap.
    if (change == ItemVisibleHasChanged)
        ensureSkin();
}

void Skinnable::ensureSkin()
{
    if (m_holder->item() || !isComponentComplete() || !isVisible())
        return;
    // When a hidden parent is destroyed its children turn visible, and have no engine by then.
    if (!qmlEngine(this))
        return;
    const QVariantMap properties{{"host", QVariant::fromValue(this)}};
    if (m_skin) {
        m_holder->load(*m_skin, properties);
    } else {
        // A local component will do, because load() completes the item before it returns and the
        // item does not need the component afterwards.
        QQmlComponent defaultSkin(qmlEngine(this), m_defaultSkin);
        m_holder->load(defaultSkin, properties);
    }
}

void Skinnable::adoptImplicitSize()
{
    setImplicitSize(m_holder->implicitWidth(), m_holder->implicitHeight());
}
