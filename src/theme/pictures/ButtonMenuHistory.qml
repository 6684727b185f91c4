import QtQuick

MenuPictureButton {
    upPicture: "menu_History_press"
    downPicture: "menu_History"
    Accessible.name: qsTr("History")
}
