import QtQuick

FixedPictureButton {
    upPicture: "OK"
    downPicture: "OK_press"
    disabledOpacity: 0.5
    Accessible.name: qsTr("OK")
}
