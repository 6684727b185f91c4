import QtQuick

PictureButton {
    upPicture: "pre"
    Accessible.name: qsTr("Previous")
}
