pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vocamo.Kit
import Vocamo.Theme
import Vocamo.Training

View {
    id: page

    readonly property bool isLandscape: width > height

    objectName: "VocamoRootTestPage"
    title: qsTr("Test")
    navigationContent: ButtonBack {
        objectName: "btnBack"
        onClicked: controller.back()
    }
    actionContent: [
        PlainLabel {
            rightPadding: 4
            text: qsTr("Review")
            color: Look.white
            font.pixelSize: Look.smallText
        },
        MyToggleSwitchSkin_review {
            objectName: "tsChangeMode"
            onToggled: controller.reviewMode = checked
        }
    ]

    VocamoRootTestPageController {
        id: controller
    }

    GridLayout {
        anchors.fill: parent
        columns: page.isLandscape ? 2 : 1
        columnSpacing: 0
        rowSpacing: 4

        ScoreCard {
            Layout.fillWidth: !page.isLandscape
            Layout.preferredWidth: 370
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 20
            Layout.leftMargin: Look.margin
            Layout.rightMargin: page.isLandscape ? 0 : Look.margin
            hub: controller
        }
        ScrollList {
            Layout.fillWidth: true
            Layout.fillHeight: true
            objectName: "listLV"
            model: controller.levels

            delegate: ListTestLevelRenderer {
                width: ListView.view.width
            }
        }
    }

    Popup {
        open: controller.rankingOpen

        PopupRanking {
            onComplete: controller.rankingOpen = false
        }
    }
    Popup {
        open: controller.reviewOpen

        PopupReview {
            message: "stage"
            onComplete: controller.reviewOpen = false
        }
    }
}
