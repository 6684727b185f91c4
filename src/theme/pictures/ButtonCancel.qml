import QtQuick

FixedPictureButton {
    upPicture: "cancel"
    downPicture: "cancel_Over"
    disabledOpacity: 0.5
    Accessible.name: qsTr("Cancel")
}
