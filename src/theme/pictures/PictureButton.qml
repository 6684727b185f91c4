import QtQuick
import QtQuick.Templates as T

// A button whose whole face is a picture of assets/images, one for each state.
T.Button {
    id: control

    // File names without the ending. Hovering shows the picture of a button at rest.
    property string upPicture
    property string downPicture: upPicture
    property string disabledPicture: upPicture
    property real disabledOpacity: 1
    property string pictureName
    readonly property string shownPicture: !enabled ? disabledPicture : down ? downPicture : upPicture

    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    opacity: enabled ? 1 : disabledOpacity

    contentItem: Picture {
        objectName: control.pictureName
        source: `qrc:/assets/images/${control.shownPicture}.png`
    }

    FocusIndicator {
        visible: control.visualFocus
    }
}
