import QtQuick

MenuPictureButton {
    upPicture: "menu_Setting_press"
    downPicture: "menu_Setting"
    Accessible.name: qsTr("Setting")
}
