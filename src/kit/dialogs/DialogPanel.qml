import QtQuick
import Vocamo.Kit

// What the dialog panels share. A panel fills its parent and keeps taps and keys from what lies
// under it. It never shows or hides itself: its screen binds `visible` to a flag.
Skinnable {
    id: panel

    // False for a panel inside a pop-up, which has a backdrop of its own.
    property bool dim: true
    // A tap anywhere on the panel, its buttons included.
    signal clicked

    anchors.fill: parent
    z: 1
    activeFocusOnTab: true
    Accessible.role: Accessible.Dialog

    onVisibleChanged: keyboard.follow()
    Component.onCompleted: keyboard.follow()

    QtObject {
        id: keyboard

        property Item lender

        // The panel borrows the keyboard focus for as long as it is shown.
        function follow() {
            if (panel.visible) {
                lender = panel.Window.activeFocusItem;
                panel.forceActiveFocus();
            } else if (lender) {
                lender.forceActiveFocus();
                lender = null;
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        z: -1
        hoverEnabled: true

        onClicked: panel.clicked()
        onWheel: wheel => wheel.accepted = true
    }
}
