pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vocamo.Kit
import Vocamo.Theme

// A bar for the foot of the window: five sections, or the tools of one of two editors.
MenuBarControl {
    id: bar

    width: parent.width
    implicitHeight: 94
    state: "Normal"
    states: [
        State {
            name: "Normal"
        },
        State {
            name: "FavEditor"
        },
        State {
            name: "HistoryEditor"
        }
    ]
    Accessible.role: Accessible.MenuBar

    Picture {
        anchors.fill: parent
        source: "qrc:/assets/images/dicMenuBarFavBorder.png"
        fillMode: Image.Stretch
    }
    Picture {
        anchors.fill: parent
        visible: bar.state !== "Normal"
        source: "qrc:/assets/images/dicMenuBarFilter.png"
        fillMode: Image.Stretch
    }

    RowLayout {
        width: bar.width
        visible: bar.state === "Normal"
        spacing: 0

        ButtonMenuHome {
            Layout.fillWidth: true
            objectName: "btnHome"
            enabled: bar.section !== MenuBarControl.Home
            onClicked: bar.choose(MenuBarControl.Home)
        }
        ButtonMenuFav {
            Layout.fillWidth: true
            objectName: "btnFav"
            enabled: bar.section !== MenuBarControl.Favorite
            onClicked: bar.choose(MenuBarControl.Favorite)
        }
        ButtonMenuHistory {
            Layout.fillWidth: true
            objectName: "btnHistory"
            enabled: bar.section !== MenuBarControl.History
            onClicked: bar.choose(MenuBarControl.History)
        }
        ButtonMenuSetting {
            Layout.fillWidth: true
            objectName: "btnSetting"
            enabled: bar.section !== MenuBarControl.Setting
            onClicked: bar.choose(MenuBarControl.Setting)
        }
        ButtonMenuMore {
            Layout.fillWidth: true
            objectName: "btnMore"
            enabled: bar.section !== MenuBarControl.More
            onClicked: bar.choose(MenuBarControl.More)
        }
    }

    Row {
        anchors.centerIn: parent
        visible: bar.state === "FavEditor"
        spacing: Look.margin

        ButtonMenuBarSelectAll {
            objectName: "btnFavSelectAll"
            onClicked: bar.selectAll()
        }
        ButtonMenuBarDelete {
            objectName: "btnFavDelete"
            onClicked: bar.askToDeleteFavorites()
        }
    }

    ButtonMenuBarClearAll {
        objectName: "btnHistoryClear"
        anchors.centerIn: parent
        visible: bar.state === "HistoryEditor"
        onClicked: bar.askToClearHistory()
    }

    Popup {
        open: bar.question !== ""

        PopupBox {
            message: bar.question
            onComplete: bar.confirm()
            onClose: bar.cancel()
        }
    }
}
