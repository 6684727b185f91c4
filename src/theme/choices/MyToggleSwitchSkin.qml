import QtQuick

ToggleSwitchSkin {
    selectedLabel: qsTr("List")
    unselectedLabel: qsTr("Card")
    Accessible.name: qsTr("Show as a list")
}
