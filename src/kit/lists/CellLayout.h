#pragma once

#include <QList>
#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// How the cell of one item is shown, in the coordinates of its layout.
struct CellPlace
{
    int index = 0;
    QRectF bounds; ///< before scaling, which leaves the top left corner where it is
    std::optional<qreal> alpha = 1; ///< none keeps what the cell has
    qreal scale = 1;
    qreal tilt = 0; ///< in degrees, about the view's top edge
    std::optional<qreal> depth; ///< none keeps what the cell has
};

/// The part of a list that can be seen.
struct Viewport
{
    QSizeF size;
    int count = 0; ///< of the items in the whole list
    qreal position = 0; ///< how far the list is scrolled
};

/// Tells a DataGroup which cells it needs and where they go.
class CellLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It is abstract.")

public:
    using QObject::QObject;

    virtual QSizeF contentSize(const Viewport &view) const = 0;
    virtual QList<CellPlace> placeCells(const Viewport &view) const = 0;
    /// The scroll position at which an item is in the middle of the view.
    virtual qreal middlePosition(int index, const Viewport &view) const = 0;
    /// The part of the layout's coordinates that the view shows.
    virtual QRectF clipRect(const Viewport &view) const { return {{}, view.size}; }

signals:
    /// The cells need a new placement.
    void changed();
};
