import QtQuick

PictureButton {
    upPicture: "record"
    Accessible.name: qsTr("Record")
}
