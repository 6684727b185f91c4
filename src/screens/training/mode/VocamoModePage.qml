import QtQuick
import QtQuick.Layouts
import Vocamo.Kit
import Vocamo.Theme
import Vocamo.Training

View {
    id: page

    objectName: "VocamoModePage"
    title: controller.deckName
    navigationContent: ButtonBack {
        objectName: "btnBack"
        onClicked: controller.back()
    }

    VocamoModePageController {
        id: controller
    }

    GridLayout {
        anchors.fill: parent
        anchors.margins: Look.margin
        columns: page.width > page.height ? 2 : 1
        columnSpacing: Look.gap
        rowSpacing: Look.gap

        ModeCard {
            Layout.fillWidth: true
            Layout.fillHeight: true
            objectName: "imgPractice"
            text: qsTr("Practice")
            description: qsTr("Read, listen and say the words")
            picture: "qrc:/assets/images/practice.png"
            tint: Look.paleSun
            onClicked: controller.openPractice()
        }
        ModeCard {
            Layout.fillWidth: true
            Layout.fillHeight: true
            objectName: "imgTest"
            text: qsTr("Test")
            description: qsTr("Grow your words with quizzes")
            picture: "qrc:/assets/images/learning.png"
            tint: Look.mint
            onClicked: controller.openTest()
        }
    }
}
