pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vocamo.Progress
import Vocamo.Theme

// The weekly reading panel of a word deck.
Card {
    id: panel

    property alias countsStageGate: controller.countsStageGate
    readonly property real labelWidth: 84
    readonly property real dayWidth: (content.width - labelWidth) / 7

    objectName: "myProgress"
    implicitHeight: content.height + 2 * content.y
    Layout.fillWidth: true
    visible: controller.totalText !== ""

    QuorvelProgressController {
        id: controller

        countsStageGate: true
    }

    Column {
        id: content

        x: Look.gap
        y: 12
        width: panel.width - 2 * x

        PlainLabel {
            objectName: "lbl_totalRec"
            height: 44
            text: controller.totalText
            font.weight: Font.Medium
        }

        Row {
            leftPadding: panel.labelWidth

            Repeater {
                model: [qsTr("Mon"), qsTr("Tue"), qsTr("Wed"), qsTr("Thu"), qsTr("Fri"), qsTr("Sat"), qsTr("Sun")]

                Caption {
                    required property string modelData

                    width: panel.dayWidth
                    text: modelData
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }

        Column {
            objectName: "dg_studiedShow"

            Repeater {
                model: controller.acProgress

                Row {
                    id: week

                    required property string total
                    required property var days
                    required property int today

                    Caption {
                        width: panel.labelWidth
                        height: 44
                        text: week.total
                    }

                    Repeater {
                        model: week.days

                        WeekdayCell {
                            required property int index
                            required property int modelData

                            width: panel.dayWidth
                            totalRec: modelData
                            isToday: index === week.today
                        }
                    }
                }
            }
        }
    }

    component Caption: PlainLabel {
        color: Look.muted
        font.pixelSize: Look.smallText
    }
}
