import QtQuick
import QtQuick.Layouts
import Vocamo.Kit
import Vocamo.Theme
import Vocamo.Training

View {
    id: page

    readonly property bool isLandscape: width > height
    readonly property int lowestPrompt: 190

    objectName: "VocamoTestPage"
    // A page is made anew on a return to its tab, and this one would score a question twice.
    tabBarVisible: false
    navigationContent: PlainLabel {
        objectName: "lbltotal"
        leftPadding: Look.gap
        text: controller.position
        color: Look.white
        font.pixelSize: Look.titleText
        font.weight: Font.Medium
    }
    actionContent: [
        Picture {
            source: "qrc:/assets/images/score.png"
        },
        PlainLabel {
            objectName: "lbltotalScore"
            rightPadding: 12
            text: controller.score
            color: Look.white
            font.pixelSize: Look.titleText
            font.weight: Font.Bold
        }
    ]
    Accessible.name: qsTr("Quiz")

    VocamoTestPageController {
        id: controller

        onQuestionChanged: answers.contentY = 0
    }

    GridLayout {
        id: grid

        anchors.fill: parent
        anchors.margins: Look.margin
        columnSpacing: Look.margin
        rowSpacing: 20

        PromptCard {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            quiz: controller
        }
        ScrollArea {
            id: answers

            Layout.row: page.isLandscape ? 0 : 1
            Layout.column: page.isLandscape ? 1 : 0
            Layout.rowSpan: page.isLandscape ? 2 : 1
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: Math.min(contentHeight, page.isLandscape ? grid.height : grid.height - page.lowestPrompt - buttons.height - 2 * grid.rowSpacing)
            contentHeight: board.visible ? board.height : choices.height

            ChoiceList {
                id: choices

                width: answers.width
                visible: !board.visible
                quiz: controller
            }
            LetterBoard {
                id: board

                width: answers.width
                visible: controller.tiles.length > 0
                quiz: controller
            }
        }
        RowLayout {
            id: buttons

            Layout.row: page.isLandscape ? 1 : 2
            Layout.column: 0
            Layout.fillHeight: false
            Layout.preferredWidth: 1
            spacing: Look.gap

            ButtonStop {
                Layout.fillWidth: true
                objectName: "btnStop"
                onClicked: controller.stop()
            }
            ButtonSkip {
                Layout.fillWidth: true
                objectName: "btnSkip"
                onClicked: controller.skip()
            }
        }
    }
}
