import QtQuick
import QtQuick.Templates as T
import Vocamo.Theme

// A card that can be tapped. It takes `tint` while it is pressed or highlighted.
T.Button {
    id: control

    property color tint: Look.mint
    property color highlightColor: Look.leaf

    background: Card {
        color: control.down || control.highlighted ? control.tint : Look.white
        border.color: control.highlighted ? control.highlightColor : Look.line
        border.width: control.highlighted ? Look.outlineWidth : Look.borderWidth
    }

    FocusIndicator {
        visible: control.visualFocus
        radius: Look.cornerRadius
    }
}
