import QtQuick

// A label on a filled pill, which turns grey while the button is disabled.
LabelButton {
    id: control

    property color fillColor: Look.leaf

    labelColor: enabled ? Look.white : Look.muted

    background: Rectangle {
        color: control.enabled ? control.fillColor : Look.line
        radius: height / 2
    }
}
