pragma ComponentBehavior: Bound
import QtQuick
import Vocamo.Icons
import Vocamo.Kit
import Vocamo.Library
import Vocamo.Theme

View {
    id: view

    readonly property bool editing: state === "editStage"

    objectName: "VocamoDeckView"
    title: qsTr("My Decks")
    state: "listStage"

    states: [
        State {
            name: "listStage"
        },
        State {
            name: "editStage"
        }
    ]
    actionContent: [
        ButtonTextActionBarSkin {
            objectName: "btnEdit"
            text: qsTr("Edit")

            onClicked: view.state = "editStage"
        },
        ButtonGlyphSkin {
            objectName: "btnAdd"
            text: Glyphicon.CONTENT_ADD
            fillColor: Look.sun
            labelColor: Look.ink
            Accessible.name: qsTr("Add New Decks")

            onClicked: controller.addDeck()
        }
    ]

    VocamoDeckViewController {
        id: controller
    }

    FlowerBed {
        list: deck_list
    }
    CardColumn {
        id: deck_list

        objectName: "deck_list"
        visible: !view.editing && !controller.hasNoDecks
        model: controller.dpDeck

        delegate: DeckRenderer {
            onClicked: controller.open(index)
        }
    }
    LazyItem {
        anchors.centerIn: parent
        width: parent.width - 2 * Look.margin
        active: !view.editing && controller.hasNoDecks

        Column {
            spacing: Look.gap

            Picture {
                width: parent.width
                height: Math.min(implicitHeight, view.height - lblNoRecords.height - 3 * Look.gap)
                source: "qrc:/assets/images/no_decks.png"
            }
            PlainLabel {
                id: lblNoRecords

                objectName: "lblNoRecords"
                width: parent.width
                text: qsTr("ไม่พบข้อมูล Deck ของท่าน  \n คลิก  + มุมขวาบน เพื่อเพิ่ม Deck ")
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                lineHeight: 1.2
            }
        }
    }
    LazyItem {
        anchors.fill: parent
        active: view.editing

        Item {
            CardColumn {
                id: edit_deck_list

                objectName: "edit_deck_list"
                height: btnDone.y - Look.smallGap
                model: controller.dpDeck

                delegate: EditDeckRenderer {
                    onClicked: controller.askToDelete(index)
                }
            }
            ButtonTextSkin {
                id: btnDone

                objectName: "btnDone"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Look.gap
                width: edit_deck_list.width
                text: qsTr("Done")

                onClicked: view.state = "listStage"
            }
        }
    }
    LazyItem {
        anchors.fill: parent
        active: controller._isDelete

        ConfirmDialog {
            objectName: "deleteDialog"
            image: StickerIcon.ANNOUNCEMENT
            message: controller.deleteQuestion

            onConfirmClick: controller.confirmDelete()
            onCancelClick: controller.cancelDelete()
        }
    }
}
