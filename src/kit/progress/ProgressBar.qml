import QtQuick
import Vocamo.Kit

// A bar that fills `value` percent of its width. The value is not limited to 100.
Skinnable {
    property int value

    defaultSkin: Qt.resolvedUrl("ProgressBarSkin.qml")
    Accessible.role: Accessible.ProgressBar
    Accessible.name: value + "%"
}
