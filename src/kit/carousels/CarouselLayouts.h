/*
 * Joins each plain geometry struct to the CellLayout interface, so that the arithmetic stays free
 * of QObject. Every class inherits its struct privately: the struct's fields serve directly as the
 * QML properties, and its functions answer the virtual calls. Writing a new value to a property
 * emits changed().
 */
#pragma once

// The geometries of the carousels, with their settings as properties.

#include "CarouselGeometry.h"

// The values are stored unchecked. A negative gap that uses up the whole row height leaves no
// cells to place.
class VerticalCarouselLayout : public CellLayout, private CarouselRows
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal gap MEMBER gap NOTIFY changed)
    Q_PROPERTY(qreal stepFade MEMBER stepFade NOTIFY changed)
    Q_PROPERTY(qreal stepScale MEMBER stepScale NOTIFY changed)

public:
    QSizeF contentSize(const Viewport &view) const override { return contentFor(view); }
    QList<CellPlace> placeCells(const Viewport &view) const override { return placeShown(view); }
    qreal middlePosition(int index, const Viewport &view) const override
    {
        // Only the view's size matters here, not its scroll position, so the result holds while
        // the view scrolls.
        return positionOf(index, view.size);
    }
};

// Cells are as wide as the view, so a change of width alters every tile's position as well as its
// size.
class VerticalCarouselTileCenterLayout : public CellLayout, private CarouselTiles
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal gap MEMBER gap NOTIFY changed)
    Q_PROPERTY(qreal stepFade MEMBER stepFade NOTIFY changed)
    Q_PROPERTY(qreal stepRotate MEMBER stepRotate NOTIFY changed)

public:
    QSizeF contentSize(const Viewport &view) const override { return contentFor(view); }
    QList<CellPlace> placeCells(const Viewport &view) const override { return placeShown(view); }
    qreal middlePosition(int index, const Viewport &view) const override
    {
        return positionOf(index, view.size);
    }
};

// The horizontal counterpart: the view's height sets the side of a card, and positions run along
// x.
class HorizontalCarouselLayout : public CellLayout, private CarouselCards
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal gap MEMBER gap NOTIFY changed)
    Q_PROPERTY(qreal stepFade MEMBER stepFade NOTIFY changed)

public:
    QSizeF contentSize(const Viewport &view) const override { return contentFor(view); }
    QList<CellPlace> placeCells(const Viewport &view) const override { return placeShown(view); }
    qreal middlePosition(int index, const Viewport &view) const override
    {
        return positionOf(index, view.size);
    }
};
