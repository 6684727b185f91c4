import QtQuick
import Vocamo.Icons

// The frame of a tabbed navigator. Its children lie in the content group, above the tab bar.
Item {
    id: skin

    // The model of the tab bar: see ButtonBarSkin.
    property alias tabs: bar.model
    property alias currentIndex: bar.currentIndex
    property bool tabBarVisible: true
    readonly property alias tabBar: bar
    readonly property alias contentGroup: group
    default property alias content: group.data

    opacity: enabled ? 1 : Look.disabledOpacity

    Image {
        objectName: "background"
        anchors.fill: parent
        visible: UIModelLocator.backgroundVisible
        source: "qrc:/themes/tarvik/assets/images/TabbedBG.jpg"
    }
    Item {
        id: group

        width: skin.width
        height: skin.tabBarVisible ? bar.y : skin.height
    }
    ButtonBarSkin {
        id: bar

        objectName: "tabBar"
        anchors.bottom: parent.bottom
        width: skin.width
        visible: skin.tabBarVisible
        opacity: enabled || !skin.enabled ? 1 : Look.disabledOpacity
    }
}
