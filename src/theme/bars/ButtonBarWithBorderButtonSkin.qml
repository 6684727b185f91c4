import QtQuick
import QtQuick.Templates as T

// A middle segment, and the base of the two end segments.
T.TabButton {
    id: control

    // Tints the background, never the label.
    property color chromeColor: "transparent"
    property bool roundLeft
    property bool roundRight

    implicitWidth: 120
    implicitHeight: Look.touchSize
    horizontalPadding: Look.smallGap
    // A disabled bar fades as a whole, so its segments do not fade a second time.
    opacity: enabled || parent && !parent.enabled ? 1 : Look.disabledOpacity

    // A square end is the round one pushed out of sight.
    background: Item {
        clip: true

        Rectangle {
            objectName: "fill"
            anchors.fill: parent
            anchors.leftMargin: control.roundLeft ? 0 : -radius
            anchors.rightMargin: control.roundRight ? 0 : -radius
            radius: control.height / 2
            color: Look.tinted(control.checked ? Look.leaf : Look.white, control.chromeColor)
        }
    }
    contentItem: PlainLabel {
        text: control.text
        color: control.checked ? Look.white : Look.deep
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
    }

    FocusIndicator {
        visible: control.visualFocus
    }
}
