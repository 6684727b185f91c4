import QtQuick
import Vocamo.Kit

// A panel with a picture, a message and one button.
DialogPanel {
    id: dialog

    property url image
    property string message
    property string label: "OK"
    // A hidden button keeps its place.
    property bool labelVisible: true

    signal closeClick

    defaultSkin: Qt.resolvedUrl("InformationDialogSkin.qml")
    Accessible.name: message

    onCloseClick: {
        DialogEvents.dispatchCloseClick(dialog);
        clicked();
    }
}
