#pragma once

#include "SpinnerRow.h"

class SelectableList;

/// The columns of a HorizontalSpinnerList, and how far they are scrolled.
class HorizontalSpinnerLayout : public CellLayout
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each HorizontalSpinnerList has its own.")
    Q_PROPERTY(qreal columnWidth MEMBER m_columnWidth NOTIFY changed)
    Q_PROPERTY(qreal viewWidth MEMBER m_viewWidth NOTIFY changed)
    Q_PROPERTY(qreal scrollPosition READ scrollPosition NOTIFY scrollPositionChanged)
    /// Shifts the cells and the clipping rectangle alike. The layout sets it to bring their
    /// coordinates back to 0 when the row has turned very far.
    Q_PROPERTY(qreal xOffset MEMBER m_xOffset NOTIFY xOffsetChanged)
    Q_PROPERTY(bool requestedWrapElements MEMBER m_requestedWrapElements NOTIFY changed)
    Q_PROPERTY(bool forceNoWrapElements READ forceNoWrapElements NOTIFY forceNoWrapElementsChange)
    Q_PROPERTY(bool wrapElements READ wrapElements NOTIFY changed)
    Q_PROPERTY(int firstIndexInView READ firstIndexInView NOTIFY indicesInViewChanged)
    Q_PROPERTY(int lastIndexInView READ lastIndexInView NOTIFY indicesInViewChanged)

public:
    explicit HorizontalSpinnerLayout(SelectableList *list);

    SpinnerRow row() const;
    QSizeF contentSize(const Viewport &view) const override;
    QList<CellPlace> placeCells(const Viewport &view) const override;
    qreal middlePosition(int index, const Viewport &view) const override;
    QRectF clipRect(const Viewport &view) const override;

    qreal scrollPosition() const { return m_scrollPosition; }
    void setScrollPosition(qreal position);

    void setRequestedWrapElements(bool wrap);
    /// True while wrapping is requested but all the items fit into the view.
    bool forceNoWrapElements() const { return m_forceNoWrapElements; }
    bool wrapElements() const { return row().wraps(); }

    int firstIndexInView() const { return row().indicesInView(m_scrollPosition).first; }
    int lastIndexInView() const { return row().indicesInView(m_scrollPosition).second; }

    /// The enabled item that is nearest to the middle of the view.
    Q_INVOKABLE int getIndexAtHorizontalCenter() const;
    /// The element of the endless row that shows item `index` nearest to the middle of the view.
    Q_INVOKABLE int getClosestUnwrappedElementIndex(int index) const;

signals:
    void scrollPositionChanged();
    void xOffsetChanged();
    void forceNoWrapElementsChange();
    void indicesInViewChanged();

private:
    void updateForcedWrap();
    void keepCoordinatesInRange();

    SelectableList *m_list;
    qreal m_columnWidth = 0;
    qreal m_viewWidth = 0;
    qreal m_scrollPosition = 0;
    qreal m_xOffset = 0;
    bool m_requestedWrapElements = true;
    bool m_forceNoWrapElements = false;
};
