import QtQuick
import QtQuick.Layouts
import Vocamo.Kit
import Vocamo.Theme
import Vocamo.Training

View {
    id: page

    readonly property bool isLandscape: width > height

    objectName: "VocamoLearnPage"
    title: controller.title
    // A page is made anew on a return to its tab, and this one would learn a word unseen.
    tabBarVisible: false

    VocamoLearnPageController {
        id: controller

        onCardChanged: scroller.contentY = 0
    }

    GridLayout {
        anchors.fill: parent
        anchors.margins: Look.margin
        columnSpacing: Look.gap
        rowSpacing: Look.gap

        LearnCardWord {
            Layout.fillWidth: true
            Layout.fillHeight: page.isLandscape || hasPicture
            Layout.preferredWidth: 1
            word: controller.word
            picture: controller.picture
            tint: controller.isReview ? Look.paleSun : Look.mint
            onListen: controller.playWord()
        }
        Card {
            Layout.row: page.isLandscape ? 0 : 1
            Layout.column: page.isLandscape ? 1 : 0
            Layout.rowSpan: page.isLandscape ? 2 : 1
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: 160

            ScrollArea {
                id: scroller

                anchors.fill: parent
                anchors.margins: Look.outlineWidth
                contentHeight: meaning.height

                LearnCardMeaning {
                    id: meaning

                    width: scroller.width
                    def: controller.def
                    syn: controller.syn
                    mnemonics: controller.mnemonics
                }
            }
        }
        ButtonTextSkin {
            Layout.row: page.isLandscape ? 1 : 2
            Layout.column: 0
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            objectName: controller.isReview ? "btnContinue" : "btnNext"
            text: controller.isReview ? qsTr("Continue") : qsTr("Next")
            onClicked: controller.isReview ? controller.continueQuiz() : controller.next()
        }
    }
}
