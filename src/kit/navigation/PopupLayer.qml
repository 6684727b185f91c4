pragma ComponentBehavior: Bound
import QtQuick
import Vocamo.Kit

// Holds the window's content and, over it, every open Popup, the newest on top.
Item {
    id: root

    default property alias content: page.data
    readonly property bool hasModalPopup: Array.from(popups.children).some(popup => popup.modal)

    Component.onCompleted: PopupManager.layer = popups

    Item {
        id: page

        anchors.fill: parent
    }

    LazyItem {
        anchors.fill: parent
        active: root.hasModalPopup && GraphicsInfo.api !== GraphicsInfo.Software

        BackdropBlur {
            source: page
        }
    }

    Item {
        id: popups

        anchors.fill: parent
    }
}
