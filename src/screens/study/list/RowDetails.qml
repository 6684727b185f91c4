import QtQuick
import QtQuick.Layouts
import Vocamo.Study
import Vocamo.Theme

// All that an open row adds to a closed one. It lies over the whole row.
Item {
    id: details

    required property var entry
    required property bool speaks
    // The part of the header between the label and the arrow.
    required property rect headerGap

    signal recordClicked

    implicitHeight: body.y + content.height + footer.height

    RowController {
        id: controller

        entry: details.entry
    }

    SoundIcon {
        x: details.headerGap.left + Look.smallGap
        y: (details.headerGap.height - height) / 2
        visible: details.speaks

        onClicked: controller.playRepeated()
    }
    FavoriteStar {
        x: details.headerGap.right - width
        y: (details.headerGap.height - height) / 2
        filled: controller.favorite

        onClicked: controller.toggleFavorite()
    }
    ScrollArea {
        id: body

        y: details.headerGap.bottom
        width: details.width
        height: footer.y - y
        contentHeight: content.height
        interactive: contentHeight > height + 1

        Column {
            id: content

            objectName: "vgContent"
            x: Look.margin
            width: body.width - 2 * Look.margin
            spacing: Look.smallGap

            PlainLabel {
                objectName: "lbl_def"
                width: content.width
                text: controller.def
                font.pixelSize: Look.titleText
                wrapMode: Text.Wrap
            }
            HeadedLabel {
                objectName: "lbl_syn"
                width: content.width
                text: controller.syn
            }
            Picture {
                objectName: "imgWord"
                width: Math.min(content.width, Look.columnWidth)
                height: 250
                visible: String(controller.picture) !== ""
                source: controller.picture
                asynchronous: true
            }
        }
    }
    Item {
        id: footer

        anchors.bottom: details.bottom
        width: details.width
        height: Look.margin + (details.speaks ? buttons.y + buttons.height : 0)

        RowLayout {
            id: buttons

            objectName: "hgButton"
            x: Look.margin
            y: Look.gap
            width: Math.min(footer.width - 2 * Look.margin, Look.columnWidth)
            visible: details.speaks
            spacing: Look.gap

            ButtonRec {
                objectName: "btnRecord"
                Layout.fillWidth: true

                onClicked: details.recordClicked()
            }
            ButtonCompare {
                objectName: "btnCompare"
                Layout.fillWidth: true

                onClicked: controller.compare()
            }
        }
    }
}
