import QtQuick

FixedPictureButton {
    upPicture: "DeleteActive"
    downPicture: "DeleteActive_press"
    disabledPicture: "DeleteDisable"
    Accessible.name: qsTr("Delete")
}
