pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T

// Gives a view its scroll bars and its focus frame:
// `GridView { id: grid; ScrollerSkin { flickable: grid } }`.
// A bar is made when the view first moves its way, shows while it moves, and takes no taps.
Item {
    id: scroller

    required property Flickable flickable
    // A list holds the focus while one of its rows or buttons has it, and takes the arrow keys.
    // It is the keyboard's only if the keyboard brought it there: a tapped row has it too, and
    // the pop-ups give it back to the view itself.
    readonly property bool hasKeyboardFocus: flickable.activeFocus && (flickable.Window.activeFocusItem as T.Control)?.visualFocus === true

    // While a focus highlight is captured the whole box is filled, so the highlight outlines the
    // view and not its rows. Each of the two tells whether it changed what is drawn.
    function beginCapture(): bool {
        const changes = !captureFill.visible;
        captureFill.visible = true;
        return changes;
    }
    function endCapture(): bool {
        const changes = captureFill.visible;
        captureFill.visible = false;
        return changes;
    }

    parent: flickable
    anchors.fill: parent

    Rectangle {
        id: captureFill

        anchors.fill: parent
        visible: false
        color: "black"
    }
    // Like a focus highlight, it outlines the whole box that a capture fills.
    FocusIndicator {
        objectName: "focusFrame"
        anchors.fill: captureFill
        visible: scroller.hasKeyboardFocus
        radius: 0
    }
    BarSlot {
        moving: scroller.flickable.movingVertically

        VScrollBarSkin {
            objectName: "verticalScrollBar"
            x: scroller.width - width
            y: Look.smallGap
            height: Math.max(implicitHeight, scroller.height - 2 * y)
            interactive: false
            size: scroller.flickable.visibleArea.heightRatio
            position: scroller.flickable.visibleArea.yPosition
        }
    }
    BarSlot {
        moving: scroller.flickable.movingHorizontally

        HScrollBarSkin {
            objectName: "horizontalScrollBar"
            x: Look.smallGap
            y: scroller.height - height
            width: Math.max(implicitWidth, scroller.width - 2 * x)
            interactive: false
            size: scroller.flickable.visibleArea.widthRatio
            position: scroller.flickable.visibleArea.xPosition
        }
    }

    // A Repeater makes the bar, as Qt 6.4's Loader cannot make a bound component.
    component BarSlot: Item {
        property bool moving
        default property alias bar: factory.delegate

        opacity: moving ? 1 : 0
        visible: opacity > 0

        onMovingChanged: factory.model = 1

        Repeater {
            id: factory

            model: 0
        }

        Behavior on opacity  {
            NumberAnimation {
                duration: 2 * Look.quickMotion
            }
        }
    }
}
