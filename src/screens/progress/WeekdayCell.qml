import QtQuick
import Vocamo.Theme

// The read marks of one day.
PlainLabel {
    id: cell

    property int totalRec
    property bool isToday

    height: 44
    text: totalRec
    horizontalAlignment: Text.AlignHCenter
    font.weight: isToday ? Font.Bold : Font.Medium
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 12

    Rectangle {
        objectName: "bg"
        anchors.centerIn: parent
        z: -1
        width: 38
        height: width
        radius: width / 2
        visible: cell.isToday
        color: Look.sun
    }
}
