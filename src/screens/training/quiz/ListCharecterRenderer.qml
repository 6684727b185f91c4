import QtQuick
import Vocamo.Theme

// A letter tile.
CardButton {
    id: tile

    readonly property bool isBlank: text === " "
    readonly property bool isAtRest: enabled && !hovered && !down

    implicitHeight: 60
    horizontalPadding: isAtRest ? 0.1 * width : 10
    verticalPadding: isAtRest ? 0.1 * height : 10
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
