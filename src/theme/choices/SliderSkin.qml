import QtQuick
import QtQuick.Templates as T

// A horizontal slider. Give it an accessible name.
T.Slider {
    id: control

    implicitWidth: 200
    implicitHeight: Look.touchSize
    opacity: enabled ? 1 : Look.disabledOpacity

    background: Rectangle {
        x: control.leftPadding
        y: (control.height - height) / 2
        width: control.availableWidth
        height: Look.smallGap
        radius: height / 2
        color: Look.line

        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: parent.radius
            color: Look.leaf
        }
    }
    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: (control.height - height) / 2
        implicitWidth: 30
        implicitHeight: 30
        radius: height / 2
        color: control.pressed ? Look.mint : Look.white
        border.color: control.visualFocus ? Look.water : Look.leaf
        border.width: 2 * Look.outlineWidth
    }
}
