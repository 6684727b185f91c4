import QtQuick
import QtQuick.Templates as T
import Vocamo.Kit

// A button with a caption and, unless `icon` is empty, a glyph before it.
Skinnable {
    id: control

    property string label
    property string icon
    property string textAlign: "left"
    readonly property alias down: button.down
    readonly property alias visualFocus: button.visualFocus

    signal clicked

    defaultSkin: Qt.resolvedUrl("XButtonTextSkin.qml")

    T.Button {
        id: button

        anchors.fill: parent
        Accessible.name: control.label

        onClicked: control.clicked()
    }
}
