/*
 * Computes where the cells of three carousels lie and how they fade, shrink or tilt. Everything is
 * measured from the scroll position, at which the cell whose positionOf() equals it is in the
 * middle. Each placeShown() turns the view into a stretch of content, and placeStretch() finds the
 * indexes in it and calls place() for each. Nothing is stored between calls.
 */
#include "CarouselGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int rowsInView = 9;
constexpr int rowsAboveMiddle = 4;
constexpr qreal smallestScale = 0.1;
constexpr int tilesBeyondView = 2;

qreal rowHeight(QSizeF view)
{
    // Whole pixels only: a view 480 high has rows of 53 and 3 pixels left over.
    return std::floor(view.height() / rowsInView);
}

/// How far the cell at the centre is from the view's start.
qreal centreOffset(qreal viewLength, qreal side)
{
    return (viewLength - side) / 2;
}

/// Places the cells that overlap the stretch `from`..`to`, measured from the first cell's start.
template<typename Geometry>
QList<CellPlace> placeStretch(const Geometry &geometry, const Viewport &view, qreal side,
                              qreal from, qreal to)
{
    const qreal pitch = side + geometry.gap;
    // Keeps the divisions below and those in place() from meeting a zero side, as in a view
    // without a size. The gap may be negative, so the pitch is checked as well.
    if (side <= 0 || pitch <= 0)
        return {};
    // Cells that merely touch the stretch are left out. With side 100, gap 5 and a stretch of 205
    // to 420, cell 1 ends at 205 and cell 4 starts at 420, so cells 2 and 3 are placed.
    const int first = std::max(0, int(std::floor((from - side) / pitch)) + 1);
    const int end = std::min(view.count, int(std::ceil(to / pitch)));

    QList<CellPlace> places;
    for (int index = first; index < end; ++index)
        places << geometry.place(index, view);
    return places;
}

} // namespace

QSizeF CarouselRows::contentFor(const Viewport &view) const
{
    // Eight rows are added, four for each end, so that the first and last row can reach the
    // middle. Ten rows in a view 450 high, with gap 5, give 895 + 60 = 955. Less the view that is
    // 505, enough for the last row's position of 495.
    const qreal rows = rowHeight(view.size) * (view.count + rowsInView - 1) - gap;
    return {view.size.width(), rows + (gap + 1) * view.count};
}

qreal CarouselRows::positionOf(int index, QSizeF view) const
{
    return index * (rowHeight(view) + gap);
}

CellPlace CarouselRows::place(int index, const Viewport &view) const
{
    const qreal width = view.size.width();
    const qreal height = rowHeight(view.size);
    const qreal fromMiddle = positionOf(index, view.size) - view.position;
    const qreal y = fromMiddle + rowsAboveMiddle * height;
    // Gaps count towards the distance. With rows of 50 and a gap of 5, the row next to the middle
    // is 1.1 heights away, so its alpha is 0.78 and its scale 0.956.
    const qreal distance = std::abs(fromMiddle) / height;
    const qreal alpha = 1 - distance * stepFade;
    const qreal shrunk = 1 - distance * stepScale;
    // Far rows whose scale would be zero or negative get the smallest one instead, and no row
    // grows beyond full size.
    const qreal scale = shrunk > 0 ? std::min(shrunk, 1.0) : smallestScale;
    return {
        .index = index,
        .bounds = {width * (1 - scale) / 2, y, width, height},
        .alpha = alpha == 0 ? std::nullopt : std::optional(std::max(alpha, 0.0)),
        .scale = scale,
        .depth = y == 0 ? std::nullopt : std::optional(-std::abs(y)),
    };
}

QList<CellPlace> CarouselRows::placeShown(const Viewport &view) const
{
    const qreal height = rowHeight(view.size);
    // Row 0 lies four rows below the view's top at position 0. For a view of 450 the stretch is
    // then -200 to 250, which holds rows 0 to 4.
    const qreal top = view.position - rowsAboveMiddle * height;
    return placeStretch(*this, view, height, top, top + view.size.height());
}

QSizeF CarouselTiles::contentFor(const Viewport &view) const
{
    const qreal side = view.size.width();
    const qreal padded = side * view.count + 4 * centreOffset(view.size.height(), side);
    // The padded length leaves out the gaps, so a long list outgrows it. In a view of 300x400 with
    // gap 5, three tiles take 1100 against 1010, but thirty take 9245 against 9200. The larger one
    // always lets the last tile reach the centre.
    const qreal withLastCentred = (view.count - 1) * (side + gap) + view.size.height();
    return {side, std::max(padded, withLastCentred)};
}

CellPlace CarouselTiles::place(int index, const Viewport &view) const
{
    const qreal side = view.size.width();
    const qreal fromCentre = positionOf(index, view.size) - view.position;
    // Being absolute, the distance gives tiles above and below the centre the same tilt: 15
    // degrees at the centre, 0 one side away and -15 two sides away.
    const qreal distance = std::abs(fromCentre) / side;
    const qreal alpha = 1 - distance * stepFade;
    return {
        .index = index,
        .bounds = {0, fromCentre + centreOffset(view.size.height(), side), side, side},
        .alpha = alpha > 0 && alpha <= 1 ? alpha : 0,
        .tilt = stepRotate * (1 - distance),
        .depth = -distance,
    };
}

QList<CellPlace> CarouselTiles::placeShown(const Viewport &view) const
{
    const qreal side = view.size.width();
    const qreal top = view.position - centreOffset(view.size.height(), side);
    // In a view of 300x400 at position 0 the stretch grows from -50..350 to -650..950, which
    // places tiles 0 to 3 instead of 0 and 1.
    const qreal reach = tilesBeyondView * side;
    return placeStretch(*this, view, side, top - reach, top + view.size.height() + reach);
}

QSizeF CarouselCards::contentFor(const Viewport &view) const
{
    const qreal side = view.size.height();
    // Exactly enough to centre the last card: three cards in a view of 400x300 take 1010, and 1010
    // - 400 is the last card's position, 610.
    return {(view.count - 1) * (side + gap) + view.size.width(), side};
}

CellPlace CarouselCards::place(int index, const Viewport &view) const
{
    const qreal side = view.size.height();
    // A card at the centre has 0 here and full alpha; five sides away, with the default fade,
    // alpha reaches 0 and stays there.
    const qreal fromCentre = positionOf(index, view.size) - view.position;
    return {
        .index = index,
        .bounds = {fromCentre + centreOffset(view.size.width(), side), 0, side, side},
        .alpha = std::max(1 - std::abs(fromCentre) / side * stepFade, 0.0),
    };
}

QList<CellPlace> CarouselCards::placeShown(const Viewport &view) const
{
    const qreal side = view.size.height();
    const qreal left = view.position - centreOffset(view.size.width(), side);
    // Cards do not tilt, so only those that overlap the view are needed. At position 0 a view of
    // 400x300 covers -50 to 350 and gets cards 0 and 1.
    return placeStretch(*this, view, side, left, left + view.size.width());
}
