import QtQuick

PictureButton {
    upPicture: "compare"
    Accessible.name: qsTr("Compare")
}
