import QtQuick
import Vocamo.Kit
import Vocamo.Theme

Item {
    id: skin

    required property DividerLabel host

    implicitWidth: host.parent ? host.parent.width : 0
    implicitHeight: Math.max(30, caption.height)

    Rule {
        anchors.verticalCenter: parent.verticalCenter
        width: caption.x - Look.gap
    }
    Row {
        id: caption

        readonly property real freeWidth: skin.width - width

        x: skin.host.placement === "left" ? 0 : skin.host.placement === "right" ? freeWidth : freeWidth / 2
        anchors.verticalCenter: parent.verticalCenter
        spacing: Look.smallGap

        Glyph {
            objectName: "textIconDisplay"
            height: textDisplay.height
            text: skin.host.icon
            color: Look.leaf
            font.pixelSize: Look.bodyText
        }
        AlignedLabel {
            id: textDisplay

            objectName: "textDisplay"
            width: Math.min(implicitWidth, skin.width - x)
            text: skin.host.text
            textAlign: skin.host.horizontalAlign
            color: Look.leaf
            font.pixelSize: Look.smallText
            font.weight: Font.Medium
        }
    }
    Rule {
        anchors.verticalCenter: parent.verticalCenter
        x: caption.x + caption.width + Look.gap
        width: skin.width - x
    }
}
