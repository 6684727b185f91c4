#pragma once

#include "CellLayout.h"

#include <QQuickItem>

class SelectableList;

/// The root of a cell. A DataGroup uses one cell for many items in turn.
class ItemRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant item READ item NOTIFY itemChanged)
    Q_PROPERTY(QString label READ label NOTIFY itemChanged)
    Q_PROPERTY(bool selected READ isSelected NOTIFY itemChanged)

public:
    explicit ItemRenderer(QQuickItem *parent = nullptr);

    QVariant item() const { return m_item; }
    QString label() const { return m_label; }
    bool isSelected() const { return m_selected; }

    void showItem(const SelectableList &list, int index);
    /// `view` is the part of the layout that the cell's parent shows.
    void moveTo(const CellPlace &place, const QRectF &view);

signals:
    void itemChanged();

private:
    class Tilt;

    Tilt *m_tilt;
    QVariant m_item;
    QString m_label;
    bool m_selected = false;
};
