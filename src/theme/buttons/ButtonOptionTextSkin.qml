import QtQuick
import QtQuick.Layouts
import Vocamo.Icons

// A boxed row that leads to a choice: the label, and at the far end an arrow.
LabelButton {
    id: control

    implicitHeight: Look.buttonHeight
    horizontalPadding: Look.margin
    rightPadding: Look.gap
    labelColor: Look.ink

    background: Card {
        objectName: "border"
    }
    contentItem: RowLayout {
        spacing: Look.smallGap

        PlainLabel {
            Layout.fillWidth: true
            text: control.text
            color: control.labelColor
            font: control.font
            elide: Text.ElideRight
        }
        Glyph {
            text: Glyphicon.NAVIGATION_CHEVRON_RIGHT
            color: Look.muted
        }
    }
}
