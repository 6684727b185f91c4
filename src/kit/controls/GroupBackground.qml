import QtQuick
import Vocamo.Kit

// A ground for a group of controls.
Skinnable {
    defaultSkin: Qt.resolvedUrl("GroupBackgroundSkin.qml")
}
