import QtQuick
import Vocamo.Icons
import Vocamo.Kit
import Vocamo.Theme

// A cell of the spinner: the item's label alone.
ItemRenderer {
    id: cell

    property color color: Look.ink
    property color accentColor: Look.leaf
    property bool useAccentColor: true

    implicitWidth: 160
    implicitHeight: Math.max(SpinnerDensity.minimumCellHeight(UIModelLocator.applicationDPI), labelDisplay.implicitHeight)
    Accessible.role: Accessible.ListItem
    Accessible.name: label
    Accessible.selected: selected

    PlainLabel {
        id: labelDisplay

        objectName: "labelDisplay"
        anchors.fill: parent
        padding: Look.gap
        text: cell.label
        color: cell.selected && cell.useAccentColor ? cell.accentColor : cell.color
        // A disabled list fades as a whole, so its cells do not fade a second time.
        opacity: enabled || cell.parent && !cell.parent.enabled ? 1 : 0.5
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
    }
}
