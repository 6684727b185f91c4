import QtQuick

// Rings its parent while the keyboard is there. It follows the outline alone, never the text.
Rectangle {
    anchors.fill: parent
    z: 1
    color: "transparent"
    radius: height / 2
    border.color: Look.water
    border.width: Look.outlineWidth
}
