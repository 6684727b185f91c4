pragma ComponentBehavior: Bound
import QtQuick
import Vocamo.Theme

// Gives a view its scroll bars: `GridView { id: grid; ScrollerSkin { flickable: grid } }`.
// A bar is made when the view first moves its way, shows while it moves, and takes no taps.
Item {
    id: scroller

    required property Flickable flickable
    // While a focus highlight is captured the whole box is filled, so the highlight outlines the
    // view and not its rows.
    property bool capturing

    parent: flickable
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        visible: scroller.capturing
        color: "black"
    }
    BarLoader {
        anchors.right: parent.right
        y: Look.smallGap
        height: scroller.height - 2 * y
        moving: scroller.flickable.movingVertically

        sourceComponent: VScrollBarSkin {
            objectName: "verticalScrollBar"
            interactive: false
            size: scroller.flickable.visibleArea.heightRatio
            position: scroller.flickable.visibleArea.yPosition
        }
    }
    BarLoader {
        anchors.bottom: parent.bottom
        x: Look.smallGap
        width: scroller.width - 2 * x
        moving: scroller.flickable.movingHorizontally

        sourceComponent: HScrollBarSkin {
            objectName: "horizontalScrollBar"
            interactive: false
            size: scroller.flickable.visibleArea.widthRatio
            position: scroller.flickable.visibleArea.xPosition
        }
    }

    component BarLoader: Loader {
        property bool moving

        active: false
        opacity: moving ? 1 : 0
        visible: opacity > 0

        onMovingChanged: active = true

        Behavior on opacity  {
            NumberAnimation {
                duration: 2 * Look.quickMotion
            }
        }
    }
}
