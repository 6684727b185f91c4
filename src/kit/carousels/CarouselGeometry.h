#pragma once

#include "CellLayout.h"

/// Rows that fade and shrink with their distance from the middle of a view nine rows high.
struct CarouselRows
{
    qreal gap = 5;
    qreal stepFade = 0.2; ///< alpha lost for each row height of distance
    qreal stepScale = 0.04; ///< scale lost for each row height of distance

    QSizeF contentFor(const Viewport &view) const;
    /// The scroll position at which a row is in the middle.
    qreal positionOf(int index, QSizeF view) const;
    CellPlace place(int index, const Viewport &view) const;
    /// The rows that reach into the view.
    QList<CellPlace> placeShown(const Viewport &view) const;
};

/// Square tiles as wide as the view, which fade and tilt with their distance from its centre.
struct CarouselTiles
{
    qreal gap = 5;
    qreal stepFade = 0.2; ///< alpha lost for each tile side of distance
    qreal stepRotate = 15; ///< degrees of tilt at the centre, and lost for each tile side

    QSizeF contentFor(const Viewport &view) const;
    qreal positionOf(int index, QSizeF view) const { return index * (view.width() + gap); }
    CellPlace place(int index, const Viewport &view) const;
    /// The tiles that reach into the view, or are near enough for their tilt to bring them in.
    QList<CellPlace> placeShown(const Viewport &view) const;
};

/// Square cards as high as the view, side by side, which fade with their distance from its centre.
struct CarouselCards
{
    qreal gap = 5;
    qreal stepFade = 0.2; ///< alpha lost for each card side of distance

    QSizeF contentFor(const Viewport &view) const;
    qreal positionOf(int index, QSizeF view) const { return index * (view.height() + gap); }
    CellPlace place(int index, const Viewport &view) const;
    QList<CellPlace> placeShown(const Viewport &view) const;
};
