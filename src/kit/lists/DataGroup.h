#pragma once

#include "CellLayout.h"
#include "ItemRenderer.h"
#include "SelectableList.h"

#include <QHash>

/// Shows the items of a list where its layout places them. It makes only the cells that the layout
/// asks for, and gives a cell that leaves the view to an item that enters it. The group itself
/// stays still: scrolling moves its cells.
class DataGroup : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SelectableList *list READ list WRITE setList NOTIFY listChanged)
    Q_PROPERTY(qreal scrollPosition MEMBER m_scrollPosition NOTIFY scrollPositionChanged)
    Q_PROPERTY(QSizeF contentSize READ contentSize NOTIFY contentSizeChanged)

public:
    explicit DataGroup(QQuickItem *parent = nullptr);

    SelectableList *list() const { return m_list; }
    void setList(SelectableList *list);
    QSizeF contentSize() const { return m_contentSize; }

    /// The index of the enabled item that is drawn at a point, or -1.
    Q_INVOKABLE int indexAt(qreal x, qreal y) const;
    /// How much further the list must scroll to bring an item to the middle of the view.
    Q_INVOKABLE qreal scrollChangeTo(int index) const;

signals:
    void listChanged();
    void scrollPositionChanged();
    void contentSizeChanged();

protected:
    void geometryChange(const QRectF &geometry, const QRectF &oldGeometry) override;
    void updatePolish() override;

private:
    const CellLayout *layout() const { return m_list ? m_list->layout() : nullptr; }
    Viewport viewport() const { return {size(), m_list->count(), m_scrollPosition}; }
    void showCells(const QList<CellPlace> &places, const QRectF &clipRect);
    ItemRenderer *takeFreeCell();
    void refillCells();
    void discardCells();

    QPointer<SelectableList> m_list;
    qreal m_scrollPosition = 0;
    QSizeF m_contentSize{0, 0};
    QHash<int, ItemRenderer *> m_cells; ///< by the index of the item shown
    QList<ItemRenderer *> m_spareCells;
    bool m_cellsAreStale = false;
};
