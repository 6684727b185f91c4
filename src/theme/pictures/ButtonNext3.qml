import QtQuick

PictureButton {
    upPicture: "next_test"
    disabledPicture: "next_test_dis"
    pictureName: "nextButton"
    Accessible.name: qsTr("Next")
}
