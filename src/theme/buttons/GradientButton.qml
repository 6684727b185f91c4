import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// A sun-coloured pill with a glyph and a caption, which glows under the pointer and the finger.
T.Button {
    id: control

    property string glyph
    // Like `down`, it can be set to show that look.
    property bool over: enabled && hovered && !down
    readonly property bool up: enabled && !over && !down

    implicitWidth: Layout.minimumWidth
    implicitHeight: 54
    Layout.minimumWidth: 180
    Layout.minimumHeight: 50
    hoverEnabled: true

    background: Rectangle {
        objectName: "face"
        radius: height / 2

        gradient: Gradient {
            GradientStop {
                position: 0
                color: control.down ? "#F9DEA3" : control.over ? "#F4C96A" : Look.sun
            }
            GradientStop {
                position: 1
                color: control.down ? "#ECBA4C" : control.over ? "#F3CB72" : Look.sun
            }
        }
    }
    contentItem: Item {
        Row {
            anchors.centerIn: parent
            spacing: Look.smallGap

            Glyph {
                height: control.height
                text: control.glyph
            }
            PlainLabel {
                height: control.height
                text: control.text
                font.weight: Font.Medium
            }
        }
    }

    Rectangle {
        objectName: "gloss"
        z: 1
        anchors.fill: parent
        anchors.margins: control.up ? 0 : Look.outlineWidth
        radius: height / 2

        gradient: Gradient {
            GradientStop {
                position: 0.6
                color: Qt.alpha(Look.white, 0)
            }
            GradientStop {
                position: 1
                color: Qt.alpha(Look.white, control.down ? 0.5 : 0)
            }
        }
    }
    Rectangle {
        objectName: "edge"
        z: 1
        anchors.bottom: parent.bottom
        x: control.height / 2
        width: control.width - control.height
        height: Look.outlineWidth

        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.alpha(Look.sun, control.down ? 0.6375 : 0)
            }
            GradientStop {
                position: 1
                color: Qt.alpha(Look.sun, control.down ? 0.85 : 0)
            }
        }
    }
    FocusIndicator {
        visible: control.visualFocus
    }
}
