import QtQuick
import Vocamo.Theme

// A letter tile.
CardButton {
    id: tile

    readonly property bool isBlank: text === " "

    implicitHeight: 60
    horizontalPadding: down || !enabled ? 10 : 0.1 * width
    verticalPadding: down || !enabled ? 10 : 0.1 * height
    tint: Look.paleSun
    Accessible.name: isBlank ? qsTr("Space") : text

    contentItem: PlainLabel {
        objectName: "lblchar"
        text: tile.text
        font.pixelSize: Look.headlineText
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
    }

    Rectangle {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: Look.smallGap
        width: Look.glyphSize
        height: 4
        radius: height / 2
        visible: tile.isBlank
        color: Look.muted
    }
}
