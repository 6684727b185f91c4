import QtQuick
import Vocamo.Kit

// An upright line between the items of a row, as high as its parent.
Skinnable {
    defaultSkin: Qt.resolvedUrl("HorizontalDividerSkin.qml")
}
