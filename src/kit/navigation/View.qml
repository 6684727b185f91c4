import QtQuick
import Vocamo.Theme

// One screen. It tells its navigator what to show in the action bar.
ViewSkin {
    property string title
    property list<Item> navigationContent
    property list<Item> actionContent
    property bool actionBarVisible: true
    property bool tabBarVisible: true

    anchors.fill: parent
    focus: true

    Accessible.role: Accessible.Pane
    Accessible.name: title
}
