import QtQuick

FixedPictureButton {
    upPicture: "SelectAll"
    downPicture: "SelectAll_press"
    Accessible.name: qsTr("Select all")
}
