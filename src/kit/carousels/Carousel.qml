import QtQuick
import Vocamo.Kit

// What the carousels share: dragging scrolls freely, and a tap selects the item under it.
SelectableList {
    // A tap anywhere on the list. It comes after the selection that it makes.
    signal clicked
    // Asks the skin's scroller to glide until an item is in the middle.
    signal scrollRequested(int index)

    Accessible.role: Accessible.List

    itemRenderer: CarouselItemRenderer {
    }
}
