import QtQuick
import Vocamo.Theme

// One figure of a quiz's result over its caption.
Card {
    property alias value: value.text
    property alias caption: caption.text

    implicitHeight: 104

    Column {
        anchors.centerIn: parent

        PlainLabel {
            id: value

            anchors.horizontalCenter: parent.horizontalCenter
            color: Look.leaf
            font.pixelSize: Look.headlineText
            font.weight: Font.Bold
        }
        PlainLabel {
            id: caption

            anchors.horizontalCenter: parent.horizontalCenter
            color: Look.muted
            font.pixelSize: Look.smallText
        }
    }
}
