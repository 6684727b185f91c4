pragma ComponentBehavior: Bound
import QtQuick
import Vocamo.Progress
import Vocamo.Theme

CardColumn {
    id: list

    required property ProgressListController controller

    objectName: "listStage"
    model: controller.rows

    delegate: ListStageRenderer {
        required property int index

        width: list.width
        onClicked: list.controller.choose(index)
    }
}
