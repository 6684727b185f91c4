import QtQuick
import Vocamo.Theme

// Decorates the foot of a screen, while the list above it leaves the room.
Picture {
    required property ListView list

    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    visible: list.visible && list.topMargin + list.contentHeight + Look.gap < y
    source: list.visible ? "qrc:/assets/images/flower_bed.png" : ""
}
