import QtQuick
import Vocamo.Icons
import Vocamo.Theme

// A stage as a plant. Under the pointer the plant makes way for a start sign.
CardButton {
    id: cell

    required property string stage_name
    required property url image_name
    required property string mode
    readonly property var stateNames: ({
            "new": qsTr("Not started"),
            "train": qsTr("Growing"),
            "bloom": qsTr("In bloom"),
            "remind": qsTr("Needs water")
        })

    implicitHeight: 150
    text: qsTr("Stage %1").arg(stage_name)
    Accessible.description: stateNames[mode]

    Picture {
        id: image

        anchors.horizontalCenter: parent.horizontalCenter
        objectName: "image"
        y: 18
        width: Math.min(80, cell.width - Look.gap)
        height: 80
        visible: !cell.hovered
        source: cell.image_name
    }
    Glyph {
        anchors.fill: image
        visible: cell.hovered
        text: Glyphicon.AV_PLAY_CIRCLE_FILL
        color: Look.leaf
        font.pixelSize: image.width
    }
    PlainLabel {
        anchors.top: image.bottom
        anchors.bottom: parent.bottom
        width: cell.width
        objectName: "Sname"
        text: cell.text
        font.pixelSize: Look.smallText
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
    }
}
