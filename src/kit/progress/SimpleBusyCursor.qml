pragma ComponentBehavior: Bound
import QtQuick
import Vocamo.Kit
import Vocamo.Theme

// A pop-up that shows a busy message alone, as wide as its parent and as high as the window.
Popup {
    id: cursor

    // Left empty, it becomes "Loading..." when the pop-up is shown.
    property string msgLoading

    backdropOpacity: 0

    Item {
        implicitWidth: cursor.parent.width
        implicitHeight: PopupManager.layer.height

        Component.onCompleted: {
            if (!cursor.msgLoading)
                cursor.msgLoading = qsTr("Loading...");
        }

        PlainLabel {
            objectName: "lblLoad"
            anchors.fill: parent
            padding: Look.margin
            text: cursor.msgLoading
            font.pixelSize: Look.titleText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
