pragma ComponentBehavior: Bound
import QtQuick
import Vocamo.Theme

// A segmented bar in an outlined pill.
ButtonBarBase {
    id: control

    // The labels of the segments.
    property var model: []
    // Tints the segments' backgrounds, never their labels.
    property color chromeColor: "transparent"

    implicitWidth: 360
    implicitHeight: Look.touchSize + 2 * padding
    contentHeight: availableHeight
    padding: Look.outlineWidth

    background: Rectangle {
        objectName: "border"
        color: Look.leaf
        radius: height / 2
    }

    Repeater {
        model: Math.min(1, control.model.length)

        ButtonBarWithBorderButtonFirstSkin {
            text: control.model[0] ?? ""
            roundRight: control.model.length === 1
            chromeColor: control.chromeColor
        }
    }
    Repeater {
        model: Math.max(0, control.model.length - 2)

        ButtonBarWithBorderButtonSkin {
            required property int index

            text: control.model[index + 1] ?? ""
            chromeColor: control.chromeColor
        }
    }
    Repeater {
        model: control.model.length > 1 ? 1 : 0

        ButtonBarWithBorderButtonLastSkin {
            text: control.model[control.model.length - 1] ?? ""
            chromeColor: control.chromeColor
        }
    }
}
