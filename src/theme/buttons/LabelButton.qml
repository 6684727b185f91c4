import QtQuick
import QtQuick.Templates as T

// The base of the text and glyph buttons: a centred label, which only disabling changes.
T.Button {
    id: control

    property color labelColor: Look.leaf

    implicitWidth: Math.max(Look.touchSize, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Look.touchSize
    horizontalPadding: Look.gap
    opacity: enabled ? 1 : Look.disabledOpacity
    font.family: Look.textFont
    font.pixelSize: Look.bodyText
    font.weight: Font.Medium

    contentItem: PlainLabel {
        text: control.text
        color: control.labelColor
        font: control.font
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
    }

    FocusIndicator {
        visible: control.visualFocus
    }
}
