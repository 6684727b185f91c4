pragma ComponentBehavior: Bound
import QtQuick
import Vocamo.Kit

// Shows its one child over every view and tab while `open` is set: in the middle of the window and
// at its implicit size. The child is made at each opening, and goes with the screen of the Popup.
Item {
    id: popup

    default property Component content
    property bool open: false
    // A modal pop-up dims and blurs what lies under it, and takes all input.
    property bool modal: true
    property bool fillsWindow: false
    property real backdropOpacity: 0.8

    visible: false

    LazyItem {
        readonly property bool modal: popup.modal

        parent: active ? PopupManager.layer : popup
        anchors.fill: parent
        active: popup.open

        FocusScope {
            id: frame

            Keys.onPressed: event => event.accepted = popup.modal
            Component.onCompleted: forceActiveFocus()

            Rectangle {
                anchors.fill: parent
                visible: popup.modal
                color: "black"

                NumberAnimation on opacity  {
                    from: 0
                    to: popup.backdropOpacity
                    duration: 5
                }

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.AllButtons
                    hoverEnabled: true
                    onWheel: wheel => wheel.accepted = true
                }
            }

            LazyItem {
                anchors.centerIn: parent
                width: popup.fillsWindow ? frame.width : Math.min(implicitWidth, frame.width)
                height: popup.fillsWindow ? frame.height : Math.min(implicitHeight, frame.height)
                content: popup.content
            }
        }
    }
}
