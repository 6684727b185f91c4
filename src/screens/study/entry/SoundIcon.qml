import QtQuick
import Vocamo.Theme

PictureButton {
    objectName: "imgPlaySound"
    upPicture: "Sound_Active_2"
    Accessible.name: qsTr("Listen")
}
