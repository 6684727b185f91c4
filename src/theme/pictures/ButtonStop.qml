import QtQuick

PictureButton {
    upPicture: "stop2"
    disabledPicture: "stop2_dis"
    pictureName: "stopButton"
    Accessible.name: qsTr("Stop")
}
