#pragma once

#include "HorizontalSpinnerLayout.h"
#include "SelectableList.h"

#include <QVariantAnimation>

/// The behaviour of HorizontalSpinnerList: the item that comes to rest in the middle is selected,
/// and the selected item is kept in the middle.
class SpinnerList : public SelectableList
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool wrapElements READ wrapElements WRITE setWrapElements NOTIFY wrapElementsChanged)
    Q_PROPERTY(int caretIndex READ selectedIndex NOTIFY selectedIndexChanged)

public:
    explicit SpinnerList(QQuickItem *parent = nullptr);

    /// Its layout, which is always its own: a request for another one is ignored.
    HorizontalSpinnerLayout *columns() const { return m_columns; }
    void setLayout(CellLayout *) override { }

    /// Reads false while all the items fit into the view, whatever was asked for.
    bool wrapElements() const { return m_columns->wrapElements(); }
    void setWrapElements(bool wrap) { m_columns->setRequestedWrapElements(wrap); }

    /// False for an item whose field "_enabled_" is false, 0 or the empty text.
    bool isItemEnabled(int index) const override;

    /// Glides an item to the middle and then selects it; with `dispatchChange`, as the user does.
    Q_INVOKABLE void animateToSelectedIndex(int index, bool dispatchChange = false);

    /// The steps of a swipe. `distance` counts from its start, and `velocity` is in units a second.
    Q_INVOKABLE void beginSwipe();
    Q_INVOKABLE void continueSwipe(qreal distance);
    Q_INVOKABLE void endSwipe(qreal velocity);

signals:
    void wrapElementsChanged();

protected:
    bool requiresSelection() const override { return true; }

private:
    void centreSelection();
    void glideTo(int element, bool dispatchChange);
    void selectCentredItem();

    HorizontalSpinnerLayout *m_columns;
    QVariantAnimation m_glide;
    bool m_glideDispatchesChange = false;
    qreal m_swipeStart = 0;
};
