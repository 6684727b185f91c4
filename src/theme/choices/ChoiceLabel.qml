import QtQuick
import QtQuick.Templates as T

// The caption of a check box or a radio button, to the right of its indicator.
PlainLabel {
    id: label

    required property T.AbstractButton control

    leftPadding: Look.touchSize
    text: control.text
    elide: Text.ElideRight

    FocusIndicator {
        visible: label.control.visualFocus
    }
}
