import QtQuick
import Vocamo.Kit

// What the carousels share: dragging scrolls freely, and a tap selects the item under it.
SelectableList {
    property CellLayout layout

    // A tap anywhere on the list. It comes after the selection that it makes.
    signal clicked
    // Asks the skin's scroller to glide to a scroll position.
    signal scrollRequested(real position)

    Accessible.role: Accessible.List

    itemRenderer: CarouselItemRenderer {
    }
}
