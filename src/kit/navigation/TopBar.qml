import QtQuick
import Vocamo.Theme

// The header of a screen that hides its navigator's action bar and draws its own.
ActionBarSkin {
    id: bar

    signal backClicked

    width: parent?.width ?? 0
    color: "transparent"

    navigationContent: ButtonBack {
        objectName: "btnBack"
        onClicked: bar.backClicked()
    }

    Picture {
        anchors.fill: parent
        z: -1
        source: "qrc:/assets/images/dicBarTop.png"
        fillMode: Image.Stretch
    }
}
