pragma ComponentBehavior: Bound
import QtQuick
import Vocamo.Icons
import Vocamo.Kit
import Vocamo.Settings
import Vocamo.Theme

View {
    id: view

    objectName: "Helplist"
    title: qsTr("Help")
    navigationContent: ButtonBack {
        objectName: "btnBack"
        onClicked: controller.back()
    }

    HelpController {
        id: controller
    }

    // The topics float in the sky over a flower bed.
    Rectangle {
        anchors.fill: parent
        color: Look.sky

        Picture {
            anchors.bottom: parent.bottom
            width: parent.width
            height: width * implicitHeight / implicitWidth
            visible: view.height > view.width
            source: "qrc:/assets/images/howto/meadow.png"
        }
    }
    ScrollList {
        id: list

        objectName: "data_list"
        x: (view.width - width) / 2
        width: Math.min(view.width - 2 * Look.margin, Look.columnWidth)
        height: view.height
        topMargin: Look.margin
        bottomMargin: Look.margin
        spacing: Look.smallGap
        model: [{
                "label": qsTr("แนะนำโปรแกรม Vocamo"),
                "page": "Aboutus",
                "glyph": Glyphicon.MAPS_LOCAL_FLORIST
            }, {
                "label": qsTr("วิธีการเล่น"),
                "page": "HelpHowto",
                "glyph": Glyphicon.AV_PLAY_CIRCLE_FILL
            }, {
                "label": qsTr("ไอคอนในการใช้งาน"),
                "page": "HelpIcon",
                "glyph": Glyphicon.AV_MIC
            }, {
                "label": qsTr("การผ่านด่านและอัพเลเวล"),
                "page": "HelpLevelUp",
                "glyph": Glyphicon.ACTION_LOCK_OPEN
            }, {
                "label": qsTr("ตั้งค่าแสดงผล Synonym"),
                "page": "HelpSynonym",
                "glyph": Glyphicon.IMAGE_TUNE
            }]

        delegate: ListHelpRenderer {
            required property var modelData

            objectName: modelData.page
            width: list.width
            text: modelData.label
            glyph: modelData.glyph
            onClicked: controller.open(modelData.page)
        }
    }
}
