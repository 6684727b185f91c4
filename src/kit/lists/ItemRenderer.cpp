#include "ItemRenderer.h"

#include "SelectableList.h"

#include <QMatrix4x4>
#include <QtMath>

/// Turns an item about a horizontal line. It is seen without perspective, which would push a cell
/// over the sides of its list.
class ItemRenderer::Tilt : public QQuickTransform
{
public:
    using QQuickTransform::QQuickTransform;

    void set(qreal degrees, qreal lineY)
    {
        const qreal shortening = qCos(qDegreesToRadians(degrees));
        m_transform = QTransform(1, 0, 0, shortening, 0, lineY * (1 - shortening));
        update();
    }

    void applyTo(QMatrix4x4 *matrix) const override { *matrix *= QMatrix4x4(m_transform); }

private:
    QTransform m_transform;
};

ItemRenderer::ItemRenderer(QQuickItem *parent)
    : QQuickItem(parent)
    , m_tilt(new Tilt(this))
{
    setTransformOrigin(TopLeft);
    m_tilt->appendToItem(this);
}

void ItemRenderer::showItem(const SelectableList &list, int index)
{
    m_item = list.itemAt(index);
    m_label = list.labelAt(index);
    m_selected = index == list.selectedIndex();
    setEnabled(list.isItemEnabled(index));
    emit itemChanged();
}

void ItemRenderer::moveTo(const CellPlace &place)
{
    setPosition(place.bounds.topLeft());
    setSize(place.bounds.size());
    setScale(place.scale);
    setOpacity(place.alpha.value_or(opacity()));
    setZ(place.depth.value_or(z()));
    m_tilt->set(place.tilt, -y());
}
