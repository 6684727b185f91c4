import QtQuick
import QtQuick.Layouts
import Vocamo.Kit
import Vocamo.Theme
import Vocamo.Training

View {
    id: page

    objectName: "VocamoResultPage"
    title: qsTr("Result")
    // A page is made anew on a return to its tab, and this one would store its score twice.
    tabBarVisible: false
    actionContent: PopupWindowProgress {
        objectName: "uploading"
        visible: !controller.ready
        scale: 0.7
    }

    VocamoResultPageController {
        id: controller
    }

    GridLayout {
        anchors.fill: parent
        anchors.margins: Look.margin
        columns: page.width > page.height ? 2 : 1
        columnSpacing: Look.margin
        rowSpacing: Look.gap

        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1

            ColumnLayout {
                anchors.centerIn: parent
                spacing: 0

                Picture {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.bottomMargin: Look.gap
                    source: controller.picture
                    transformOrigin: Item.Bottom

                    NumberAnimation on scale  {
                        from: 0.6
                        to: 1
                        duration: 3 * Look.quickMotion
                        easing.type: Easing.OutBack
                    }
                }
                PlainLabel {
                    Layout.alignment: Qt.AlignHCenter
                    objectName: "lblHeader"
                    text: controller.header
                    color: Look.muted
                    font.pixelSize: Look.titleText
                }
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.fillWidth: false
                    spacing: 12

                    PlainLabel {
                        objectName: "lblValue"
                        text: controller.value
                        font.pixelSize: Look.displayText
                        font.weight: Font.Bold
                    }
                    PlainLabel {
                        text: controller.value === 1 ? qsTr("word") : qsTr("words")
                        font.pixelSize: Look.displayText
                        font.weight: Font.Medium
                    }
                }
            }
        }
        GridLayout {
            Layout.fillHeight: false
            Layout.preferredWidth: 1
            columns: 2
            columnSpacing: Look.gap
            rowSpacing: Look.margin

            ResultFigure {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                objectName: "points"
                value: `+${controller.score}`
                caption: qsTr("Points")
            }
            ResultFigure {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                objectName: "rightAnswers"
                value: qsTr("%1 of %2").arg(controller.rightAnswers).arg(controller.questions)
                caption: qsTr("Right answers")
            }
            ButtonStop {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                objectName: "btnStop"
                visible: controller.hasNext
                enabled: controller.ready
                onClicked: controller.stop()
            }
            ButtonNext3 {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                objectName: "btnNext"
                visible: controller.hasNext
                enabled: controller.ready
                onClicked: controller.next()
            }
            ButtonTextSkin {
                Layout.fillWidth: true
                Layout.columnSpan: 2
                objectName: "btnOK"
                visible: !controller.hasNext
                enabled: controller.ready
                text: qsTr("OK")
                onClicked: controller.stop()
            }
        }
    }
}
