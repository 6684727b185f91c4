import QtQuick
import QtQuick.Templates as T
import Vocamo.Theme

// A row of the gallery's list of pages or, when highlighted, its header.
T.ItemDelegate {
    id: control

    implicitHeight: Look.touchSize + Look.gap
    horizontalPadding: Look.margin

    background: Rectangle {
        color: control.highlighted ? Look.leaf : control.down ? Look.mint : Look.white

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Look.line
        }
    }
    contentItem: PlainLabel {
        text: control.text
        color: control.highlighted ? Look.white : Look.ink
        font.pixelSize: control.highlighted ? Look.titleText : Look.bodyText
    }
}
