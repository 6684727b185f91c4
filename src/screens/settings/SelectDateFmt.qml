pragma ComponentBehavior: Bound
import QtQuick
import Vocamo.Kit
import Vocamo.Settings
import Vocamo.Theme

// Offers a few level-up percentages. Set `open` to show it; it closes by itself.
Popup {
    id: popup

    readonly property SelectDateFmtController controller: SelectDateFmtController {
        onClosing: popup.open = false
    }

    fillsWindow: true

    Item {
        Picture {
            id: group

            objectName: "group"
            anchors.centerIn: parent
            source: "qrc:/assets/images/PopupBoxSelect.png"

            PlainLabel {
                id: heading

                x: Look.margin
                height: Look.barHeight
                text: qsTr("Level up at")
                color: Look.white
                font.pixelSize: Look.titleText
                font.weight: Font.Medium
            }
            ScrollList {
                objectName: "data_list"
                anchors.top: heading.bottom
                anchors.bottom: cancel.top
                width: group.width
                model: [20, 40, 60, 80, 100]

                delegate: IR_DateFmtList {
                    required property int modelData

                    width: group.width
                    dat_Fmt: modelData
                    onClicked: popup.controller.choose(dat_Fmt)
                }
            }
            ButtonOutlineSkin {
                id: cancel

                x: Look.margin
                y: group.height - height - Look.margin
                width: group.width - 2 * Look.margin
                text: qsTr("Cancel")
                onClicked: popup.controller.close()
            }
            PopupWindowProgress {
                objectName: "loading"
                anchors.centerIn: group
                visible: false
            }
        }
    }
}
