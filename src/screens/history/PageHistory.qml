pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vocamo.History
import Vocamo.Icons
import Vocamo.Kit
import Vocamo.Theme

View {
    id: page

    objectName: "PageHistory"
    title: qsTr("History")

    PageHistoryController {
        id: controller
    }

    ColumnLayout {
        objectName: "myContainer"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Look.gap
        width: Math.min(page.width - 2 * Look.margin, Look.columnWidth)
        height: page.height - y
        spacing: Look.smallGap

        Card {
            Layout.fillWidth: true
            implicitHeight: 88

            Picture {
                id: sticker

                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 68
                height: 68
                source: StickerIcon.GOOD
            }

            Column {
                anchors.left: sticker.right
                anchors.right: parent.right
                anchors.margins: Look.gap
                anchors.verticalCenter: parent.verticalCenter

                PlainLabel {
                    objectName: "lbl_totolRec"
                    text: controller.total
                    font.pixelSize: Look.titleText
                    font.weight: Font.Bold
                }

                PlainLabel {
                    width: parent.width
                    text: controller.userName
                    color: Look.muted
                    font.pixelSize: Look.smallText
                    elide: Text.ElideRight
                }
            }
        }

        ScrollList {
            id: list

            objectName: "li_history"
            Layout.fillWidth: true
            Layout.fillHeight: true
            bottomMargin: Look.gap
            model: controller.rows

            delegate: ListHistoryRenderer {
                width: list.width
            }

            PlainLabel {
                anchors.centerIn: parent
                visible: list.count === 0
                text: qsTr("อัดเสียงอ่านคำศัพท์คำแรก\nแล้วประวัติการอ่านจะแสดงที่นี่")
                color: Look.muted
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
