import QtQuick
import Vocamo.Kit
import Vocamo.Theme

// The base of XButton's skins: the glyph and the caption in a row on a rounded face.
Item {
    id: skin

    required property XButton host
    property alias color: face.color
    property color borderColor: color
    property alias iconColor: iconDisplay.color
    property alias labelColor: labelDisplay.color

    implicitWidth: labelDisplay.x + labelDisplay.implicitWidth + Look.margin
    implicitHeight: Look.touchSize + Look.gap

    Card {
        id: face

        anchors.fill: parent
        border.color: skin.borderColor

        FocusIndicator {
            visible: skin.host.visualFocus
            radius: face.radius
        }
    }
    Glyph {
        id: iconDisplay

        objectName: "iconDisplay"
        x: Look.margin
        anchors.verticalCenter: parent.verticalCenter
        visible: text !== ""
        text: skin.host.icon
    }
    AlignedLabel {
        id: labelDisplay

        objectName: "labelDisplay"
        x: Look.margin + (skin.host.icon ? iconDisplay.width + Look.gap : 0)
        width: skin.width - x - Look.margin
        height: skin.height
        text: skin.host.label
        textAlign: skin.host.textAlign
        font.weight: Font.Medium
    }
}
