/*
 * Shows a list through a pool of reusable cells. Changes of the items, the size or the scroll
 * position only request a polish, so several in one frame cost one updatePolish(), which gets the
 * places from the layout and lets showCells() fill and move the cells. m_cells holds those in use,
 * m_spareCells those free for another item.
 */
#include "DataGroup.h"

#include <QQmlInfo>

#include <algorithm>

DataGroup::DataGroup(QQuickItem *parent)
    : QQuickItem(parent)
{
    connect(this, &DataGroup::scrollPositionChanged, this, &QQuickItem::polish);
}

void DataGroup::setList(SelectableList *list)
{
    if (m_list)
        m_list->disconnect(this);
    m_list = list;
    if (list) {
        connect(list, &SelectableList::itemsChanged, this, &DataGroup::refillCells);
        connect(list, &SelectableList::selectedIndexChanged, this, &DataGroup::refillCells);
        // Cells made by the old renderer cannot show the new one's look, so they are destroyed and
        // not just refilled.
        connect(list, &SelectableList::itemRendererChanged, this, &DataGroup::discardCells);
        connect(list, &SelectableList::placementChanged, this, &QQuickItem::polish);
    }
    discardCells();
    emit listChanged();
}

int DataGroup::indexAt(qreal x, qreal y) const
{
    ItemRenderer *topmost = nullptr;
    // The hash has no useful order, so z alone decides between overlapping cells.
    for (ItemRenderer *cell : m_cells) {
        const bool isHit = cell->opacity() > 0 && cell->contains(mapToItem(cell, {x, y}));
        if (isHit && (!topmost || cell->z() > topmost->z()))
            topmost = cell;
    }
    // A disabled cell on top still covers those beneath it, so the answer there is -1.
    return topmost && topmost->isEnabled() ? m_cells.key(topmost) : -1;
}

qreal DataGroup::scrollChangeTo(int index) const
{
    return layout() ? layout()->middlePosition(index, viewport()) - m_scrollPosition : 0;
}

void DataGroup::geometryChange(const QRectF &geometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(geometry, oldGeometry);
    polish();
}

void DataGroup::updatePolish()
{
    // layout() is also null without a list, so this test guards the uses of m_list here and in
    // viewport().
    if (!layout() || !m_list->itemRenderer())
        return;
    const Viewport view = viewport();
    showCells(layout()->placeCells(view), layout()->clipRect(view));

    const QSizeF contentSize = layout()->contentSize(view);
    if (std::exchange(m_contentSize, contentSize) != contentSize)
        emit contentSizeChanged();
}

void DataGroup::showCells(const QList<CellPlace> &places, const QRectF &clipRect)
{
    // Cells that leave are freed first, so that entering items can take them. keys() is a copy,
    // which allows take() inside the loop.
    for (const int index : m_cells.keys()) {
        if (std::ranges::find(places, index, &CellPlace::index) == places.end())
            m_spareCells << m_cells.take(index);
    }
    for (const CellPlace &place : places) {
        ItemRenderer *cell = m_cells.value(place.index);
        const bool enters = !cell;
        if (enters)
            cell = takeFreeCell();
        if (!cell)
            return;
        if (enters || m_cellsAreStale)
            cell->showItem(*m_list, place.index);
        cell->moveTo(place, clipRect);
        cell->setVisible(true);
        m_cells.insert(place.index, cell);
    }
    // Hiding waits until now, so a cell that is reused in this pass is not hidden and shown again.
    for (ItemRenderer *cell : std::as_const(m_spareCells))
        cell->setVisible(false);
    m_cellsAreStale = false;
}

ItemRenderer *DataGroup::takeFreeCell()
{
    if (!m_spareCells.isEmpty())
        return m_spareCells.takeLast();

    QQmlComponent *renderer = m_list->itemRenderer();
    std::unique_ptr<QObject> object(renderer->create(renderer->creationContext()));
    auto *cell = qobject_cast<ItemRenderer *>(object.get());
    if (!cell) {
        qmlWarning(m_list) << "Cannot make an ItemRenderer. " << renderer->errorString();
        return nullptr;
    }
    // The QObject parent owns the cell; the parent item only puts it in the scene.
    object.release()->setParent(this);
    cell->setParentItem(this);
    return cell;
}

void DataGroup::refillCells()
{
    m_cellsAreStale = true;
    polish();
}

void DataGroup::discardCells()
{
    qDeleteAll(std::exchange(m_cells, {}));
    qDeleteAll(std::exchange(m_spareCells, {}));
    polish();
}
