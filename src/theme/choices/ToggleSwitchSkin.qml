import QtQuick
import QtQuick.Templates as T

// A switch for the action bar. The side that the thumb leaves free names the current choice.
T.Switch {
    id: control

    property string selectedLabel
    property string unselectedLabel
    readonly property size thumbSize: Qt.size(69, 32)
    readonly property real cornerRadius: 12.5

    implicitWidth: 2 * thumbSize.width
    implicitHeight: Look.touchSize
    opacity: enabled ? 1 : Look.disabledOpacity

    indicator: Rectangle {
        y: (control.height - height) / 2
        width: control.width
        height: control.thumbSize.height
        radius: control.cornerRadius
        color: Look.deep

        PlainLabel {
            x: control.checked ? 0 : control.thumbSize.width
            width: parent.width - control.thumbSize.width
            height: parent.height
            text: control.checked ? control.selectedLabel : control.unselectedLabel
            color: Look.white
            font.pixelSize: Look.smallText
            font.weight: Font.Medium
            horizontalAlignment: Text.AlignHCenter
        }
        Rectangle {
            objectName: "thumb"
            x: control.visualPosition * (parent.width - width)
            width: control.thumbSize.width
            height: control.thumbSize.height
            radius: control.cornerRadius
            color: Look.white

            Behavior on x  {
                enabled: !control.down

                NumberAnimation {
                    duration: Look.quickMotion
                    easing.type: Easing.OutCubic
                }
            }
        }
        FocusIndicator {
            visible: control.visualFocus
            radius: control.cornerRadius
        }
    }
}
