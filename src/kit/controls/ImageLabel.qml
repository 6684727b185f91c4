import QtQuick
import Vocamo.Kit

// A picture with a caption.
Skinnable {
    property string label
    property url image

    defaultSkin: Qt.resolvedUrl("ImageLabelSkin.qml")
    Accessible.role: Accessible.Graphic
    Accessible.name: label
}
