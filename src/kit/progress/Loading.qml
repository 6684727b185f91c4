import QtQuick
import Vocamo.Kit

// An animated mark that says the app is busy.
Skinnable {
    defaultSkin: Qt.resolvedUrl("LoadingSkin.qml")
    Accessible.role: Accessible.Animation
    Accessible.name: qsTr("Loading")
}
