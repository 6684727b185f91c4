import QtQuick
import Vocamo.Kit
import Vocamo.Theme

// Scales the canvas to the window. The canvas is 480 by 800 units, upright or on its side, and
// gains units along one side where the window has another shape.
Rectangle {
    id: shell

    readonly property real unit: Math.min(Math.min(width, height) / 480, Math.max(width, height) / 800) || 1

    color: Look.paper

    PopupLayer {
        width: shell.width / shell.unit
        height: shell.height / shell.unit
        scale: shell.unit
        transformOrigin: Item.TopLeft

        ViewNavigator {
            anchors.fill: parent
            objectName: "navigator"
            firstView: ScreenId.TrelkVocamoSplashView
        }
    }
}
