import QtQuick

PictureButton {
    upPicture: "skip_test"
    disabledPicture: "skip_test_dis"
    pictureName: "skipButton"
    Accessible.name: qsTr("Skip")
}
