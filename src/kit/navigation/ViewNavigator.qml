import QtQuick
import Vocamo.Kit
import Vocamo.Theme

// Shows the top screen of its stack under that screen's action bar.
Navigator {
    id: navigator

    readonly property View currentView: currentItem as View

    contentGroup: skin.contentGroup

    ViewNavigatorSkin {
        id: skin

        anchors.fill: parent
        actionBar.visible: navigator.currentView?.actionBarVisible ?? false
        actionBar.title: navigator.currentView?.title ?? ""
        actionBar.navigationContent: navigator.currentView?.navigationContent ?? []
        actionBar.actionContent: navigator.currentView?.actionContent ?? []
    }
}
