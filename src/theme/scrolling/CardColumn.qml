import QtQuick
import Vocamo.Theme

// A list of cards down the middle of a screen.
ScrollList {
    anchors.horizontalCenter: parent.horizontalCenter
    width: Math.min(parent.width - 2 * Look.margin, Look.columnWidth)
    height: parent.height
    topMargin: Look.margin
    bottomMargin: Look.margin
    spacing: 12
}
