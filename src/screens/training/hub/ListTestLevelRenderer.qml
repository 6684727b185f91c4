pragma ComponentBehavior: Bound
import QtQuick
import Vocamo.Theme
import Vocamo.Training

// A level with its stages side by side.
Item {
    id: row

    required property string level_name
    required property var stages
    readonly property int narrowestCell: 100
    readonly property int fewestCells: 3
    readonly property int cellsInView: Math.max(1, (width - 2 * Look.margin + Look.smallGap) / (narrowestCell + Look.smallGap))
    // If there are more stages than fit, the next one peeps in at the edge.
    readonly property real cellsAcross: stages.length > cellsInView ? cellsInView + 0.25 : Math.max(stages.length, fewestCells)

    objectName: `level${level_name}`
    implicitHeight: 220

    ListTestLevelRendererController {
        id: controller

        stages: row.stages
    }

    PlainLabel {
        anchors.bottom: listStage.top
        anchors.bottomMargin: 12
        x: Look.margin + 4
        objectName: "Sname"
        text: qsTr("Level %1").arg(row.level_name)
        font.weight: Font.Medium
    }
    ScrollList {
        id: listStage

        objectName: "listStage"
        y: 54
        width: row.width
        height: 150
        leftMargin: Look.margin
        rightMargin: Look.margin
        spacing: Look.smallGap
        orientation: ListView.Horizontal
        flickableDirection: Flickable.AutoFlickIfNeeded
        cacheBuffer: 0
        model: row.stages

        delegate: ListTestStageRenderer {
            required property int index
            required property var modelData

            width: Math.floor((row.width - 2 * Look.margin + Look.smallGap) / row.cellsAcross - Look.smallGap)
            stage_name: modelData.stage_name
            image_name: modelData.image
            mode: modelData.mode
            onClicked: controller.tap(index)
        }

        MouseArea {
            parent: listStage.contentItem
            x: listStage.contentX
            width: listStage.width
            height: listStage.height
            z: -1
            onClicked: controller.tap(-1)
        }
    }
}
