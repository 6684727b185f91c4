import QtQuick
import Vocamo.Kit

// A line across the width of its parent.
Skinnable {
    defaultSkin: Qt.resolvedUrl("DividerSkin.qml")
}
