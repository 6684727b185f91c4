pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vocamo.Kit
import Vocamo.Theme
import Vocamo.Training

// The rankings of the current deck, with the learner's own place under them.
ListPanel {
    objectName: "PopupRanking"
    implicitWidth: 480
    title: qsTr("Ranking")

    PopupRankingController {
        id: controller
    }

    RowLayout {
        Layout.fillHeight: false
        spacing: Look.smallGap

        PeriodTab {
            objectName: "btnRankWeek"
            text: qsTr("Week")
            period: PopupRankingController.Week
        }
        PeriodTab {
            objectName: "btnRankMonth"
            text: qsTr("Month")
            period: PopupRankingController.Month
        }
        PeriodTab {
            objectName: "btnRankAll"
            text: qsTr("All time")
            period: PopupRankingController.AllTime
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        PeriodList {
            objectName: "deck_list_week"
            visible: controller.period === PopupRankingController.Week
            model: controller.week
        }
        PeriodList {
            objectName: "deck_list_month"
            visible: controller.period === PopupRankingController.Month
            model: controller.month
        }
        PeriodList {
            objectName: "deck_list_all"
            visible: controller.period === PopupRankingController.AllTime
            model: controller.allTime
        }
        Loading {
            anchors.centerIn: parent
            objectName: "loading"
            visible: controller.loading
        }
        Column {
            anchors.centerIn: parent
            visible: controller.hasNoData
            spacing: Look.gap

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 96
                height: 96
                source: "qrc:/assets/images/seed.png"
            }
            PlainLabel {
                objectName: "lblNodata"
                text: qsTr("No ranking to show")
                color: Look.muted
            }
        }
    }
    ListRank {
        Layout.fillWidth: true
        visible: username !== "" || score !== ""
        isOwn: true
        rank: controller.ownRank
        username: controller.ownName
        score: controller.ownScore
        medal: ""
    }

    // The tab that is shown is the disabled one.
    component PeriodTab: LabelButton {
        id: tab

        required property int period

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        enabled: controller.period !== period
        opacity: 1
        labelColor: enabled ? Look.leaf : Look.white
        Accessible.role: Accessible.PageTab
        Accessible.selected: !enabled
        onClicked: controller.period = period

        background: Rectangle {
            radius: height / 2
            color: tab.enabled ? Look.mint : Look.leaf
        }
    }
    component PeriodList: ScrollList {
        anchors.fill: parent

        delegate: ListRank {
            width: ListView.view.width
        }
    }
}
