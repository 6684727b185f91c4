import QtQuick

MenuPictureButton {
    upPicture: "menu_Fav_press"
    downPicture: "menu_Fav"
    Accessible.name: qsTr("Favorite")
}
