import QtQuick
import Vocamo.Home
import Vocamo.Kit
import Vocamo.Theme

View {
    id: view

    readonly property list<ViewNavigator> navigators: [mainView, favoriteView, historyView, settingView]

    objectName: "TrelkVocamoHomeView"
    actionBarVisible: false

    TrelkVocamoHomeViewController {
        id: controller

        settingView: settingView
    }

    TabbedViewNavigatorSkin {
        objectName: "tabMenu"
        anchors.fill: parent
        tabBarVisible: view.navigators[controller.shownTab]?.currentView?.tabBarVisible ?? true
        tabs: [{
                "name": "decksTab",
                "label": qsTr("Decks"),
                "icon": "qrc:/assets/images/ico_home.png"
            }, {
                "name": "favoriteTab",
                "label": qsTr("Favorite"),
                "icon": "qrc:/assets/images/ico_favorite.png"
            }, {
                "name": "historyTab",
                "label": qsTr("History"),
                "icon": "qrc:/assets/images/ico_history.png"
            }, {
                "name": "settingTab",
                "label": qsTr("Setting"),
                "icon": "qrc:/assets/images/ico_setting.png"
            }]
        onCurrentIndexChanged: controller.showTab(currentIndex)

        TabNavigator {
            id: mainView

            objectName: "mainView"
            active: controller.shownTab === 0
            firstView: ScreenId.VocamoDeckView
        }
        TabNavigator {
            id: favoriteView

            objectName: "favoriteView"
            active: controller.shownTab === 1
            firstView: ScreenId.VocamoDeckFavoriteView
        }
        TabNavigator {
            id: historyView

            objectName: "historyView"
            active: controller.shownTab === 2
            firstView: ScreenId.PageHistory
        }
        TabNavigator {
            id: settingView

            objectName: "settingView"
            active: controller.shownTab === 3
            firstView: ScreenId.PageSetting
        }
    }

    component TabNavigator: ViewNavigator {
        anchors.fill: parent
        visible: active
    }
}
