import QtQuick

MenuPictureButton {
    upPicture: "menu_More"
    downPicture: "menu_More_press"
    Accessible.name: qsTr("More")
}
