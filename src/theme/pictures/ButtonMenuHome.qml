import QtQuick

MenuPictureButton {
    upPicture: "menu_Home_press"
    downPicture: "menu_Home"
    Accessible.name: qsTr("Home")
}
