import QtQuick

FixedPictureButton {
    implicitWidth: 85
    implicitHeight: 50
    upPicture: "Back"
    downPicture: "Back_over"
    disabledOpacity: 0.5
    Accessible.name: qsTr("Back")
}
