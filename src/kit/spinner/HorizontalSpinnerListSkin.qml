import QtQuick
import Vocamo.Icons
import Vocamo.Kit
import Vocamo.Theme

Item {
    id: skin

    required property HorizontalSpinnerList host
    readonly property HorizontalSpinnerLayout layout: host.layout as HorizontalSpinnerLayout
    readonly property int borderThickness: SpinnerDensity.borderThickness(UIModelLocator.applicationDPI)

    implicitWidth: Math.max(16, typicalCell.implicitWidth)
    implicitHeight: typicalCell.implicitHeight
    opacity: enabled ? 1 : 0.5

    LazyItem {
        id: typicalCell

        visible: false
        content: skin.host.itemRenderer
    }
    Rectangle {
        width: skin.borderThickness
        height: skin.height
        color: Look.stone
    }
    Rectangle {
        x: skin.width - width
        width: skin.borderThickness
        height: skin.height
        color: Look.white
    }
    SwipeArea {
        id: scroller

        objectName: "scroller"
        x: skin.borderThickness
        width: skin.width - 2 * x
        height: skin.height

        onSwipeStarted: skin.host.beginSwipe()
        onSwiped: distance => skin.host.continueSwipe(distance)
        onSwipeEnded: velocity => skin.host.endSwipe(velocity)
        onTapped: (x, y) => {
            const index = dataGroup.indexAt(x, y);
            if (index >= 0)
                skin.host.animateToSelectedIndex(index, true);
        }

        DataGroup {
            id: dataGroup

            objectName: "dataGroup"
            anchors.fill: parent
            clip: true
            list: skin.host
            scrollPosition: skin.layout.scrollPosition
        }
    }
    Binding {
        target: skin.layout
        property: "columnWidth"
        value: skin.width
        restoreMode: Binding.RestoreNone
    }
    Binding {
        target: skin.layout
        property: "viewWidth"
        value: scroller.width
        restoreMode: Binding.RestoreNone
    }
}
