pragma ComponentBehavior: Bound
import QtQuick
import Vocamo.Progress
import Vocamo.Theme

ScrollList {
    id: list

    required property ProgressListController controller
    readonly property real rowWidth: Math.min(width - 2 * Look.margin, Look.columnWidth)

    objectName: "listStage"
    leftMargin: (width - rowWidth) / 2
    rightMargin: leftMargin
    topMargin: Look.margin
    bottomMargin: Look.margin
    spacing: 12
    model: controller.rows

    delegate: ListStageRenderer {
        required property int index

        width: list.rowWidth
        onClicked: list.controller.choose(index)
    }
}
