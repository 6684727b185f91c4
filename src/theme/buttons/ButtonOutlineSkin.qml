import QtQuick

// An outlined pill, for the action that stands beside the main one.
LabelButton {
    id: control

    implicitHeight: Look.buttonHeight
    horizontalPadding: Look.margin

    background: Rectangle {
        color: "transparent"
        radius: height / 2
        border.color: control.labelColor
        border.width: Look.outlineWidth
    }
}
