import QtQuick

ToggleSwitchSkin {
    selectedLabel: qsTr("On")
    unselectedLabel: qsTr("Off")
    Accessible.name: qsTr("Review")
}
