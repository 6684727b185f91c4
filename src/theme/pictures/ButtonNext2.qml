import QtQuick

PictureButton {
    upPicture: "next"
    Accessible.name: qsTr("Next")
}
