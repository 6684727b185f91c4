import QtQuick
import Vocamo.Kit
import Vocamo.Theme

// The carousels' usual cell: the item's label on a card.
ItemRenderer {
    id: cell

    Accessible.role: Accessible.ListItem
    Accessible.name: label
    Accessible.selected: selected

    Card {
        anchors.fill: parent
        antialiasing: true
        color: cell.selected ? Look.leaf : Look.white
        border.color: cell.selected ? Look.leaf : Look.line
    }
    PlainLabel {
        anchors.fill: parent
        leftPadding: Look.smallGap
        rightPadding: Look.smallGap
        text: cell.label
        color: cell.selected ? Look.white : Look.ink
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
    }
}
