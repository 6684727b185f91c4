#include "ItemRenderer.h"

#include "SelectableList.h"

#include <QMatrix4x4>
#include <QtMath>

namespace {

/// Turns a point of the view about the view's top edge, as seen from in front of its centre. The
/// eye is far enough away for no cell near the view to reach it.
QTransform tilted(qreal degrees, QSizeF view)
{
    if (degrees == 0)
        return {};
    const qreal angle = qDegreesToRadians(degrees);
    const qreal eyeDistance = 2 * view.height() + 4 * view.width();
    const QPointF centre = QRectF({}, view).center();
    const QTransform aboutCentre(1, 0, 0, 0, qCos(angle), qSin(angle) / eyeDistance, -centre.x(),
                                 -centre.y(), 1);
    return aboutCentre * QTransform::fromTranslate(centre.x(), centre.y());
}

} // namespace

class ItemRenderer::Tilt : public QQuickTransform
{
public:
    using QQuickTransform::QQuickTransform;

    void set(const QTransform &transform)
    {
        m_transform = transform;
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

void ItemRenderer::moveTo(const CellPlace &place, const QRectF &view)
{
    setPosition(place.bounds.topLeft() - view.topLeft());
    setSize(place.bounds.size());
    setScale(place.scale);
    setOpacity(place.alpha.value_or(opacity()));
    setZ(place.depth.value_or(z()));
    const QTransform toView = QTransform::fromTranslate(x(), y());
    m_tilt->set(toView * tilted(place.tilt, view.size()) * toView.inverted());
}
