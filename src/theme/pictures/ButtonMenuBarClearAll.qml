import QtQuick

FixedPictureButton {
    upPicture: "ClearAll"
    downPicture: "ClearAll_over"
    Accessible.name: qsTr("Clear all")
}
