pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vocamo.Progress
import Vocamo.Theme

// A list of large buttons with a weekly reading panel under it or, in landscape, beside it.
Item {
    id: root

    required property ProgressListController controller
    default property alias panel: panelSlot.data
    readonly property bool isWide: width > height

    ScrollList {
        id: list

        objectName: "listLV"
        width: root.isWide ? panelSlot.x : root.width
        height: root.isWide ? root.height : panelSlot.y - Look.smallGap
        leftMargin: Look.margin
        rightMargin: Look.margin
        topMargin: Look.margin
        bottomMargin: Look.gap
        spacing: Look.gap
        model: root.controller.rows

        delegate: ListLvRenderer {
            required property int index

            width: list.width - 2 * Look.margin
            onClicked: root.controller.choose(index)
        }
    }

    RowLayout {
        id: panelSlot

        x: root.width - width - Look.margin
        y: root.isWide ? Look.margin : root.height - height - Look.margin
        width: root.isWide ? 420 : root.width - 2 * Look.margin
    }
}
