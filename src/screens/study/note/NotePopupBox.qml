pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vocamo.Kit
import Vocamo.Study
import Vocamo.Theme

// A sticky note for the learner's own definition of the entry in focus. Set `open` to show it; it
// closes itself, and leaves the screen under it usable.
Popup {
    id: popup

    modal: false

    Picture {
        objectName: "NotePopupBox"
        source: "qrc:/assets/images/sticky_note.png"
        fillMode: Image.Stretch

        NotePopupBoxController {
            id: controller
        }

        // A tap on the paper must not reach what lies under it.
        MouseArea {
            anchors.fill: parent
        }
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Look.margin + Look.smallGap
            anchors.topMargin: 2 * Look.margin
            spacing: Look.gap

            PlainLabel {
                objectName: "lblChk"
                Layout.fillWidth: true
                text: controller.heading
                elide: Text.ElideRight
                font.pixelSize: Look.headlineText
                font.weight: Font.Bold
            }
            TextAreaSkin {
                id: textNote

                objectName: "textNote"
                Layout.fillWidth: true
                Layout.fillHeight: true
                text: controller.note
                placeholderText: qsTr("Your own definition")
                focus: true
            }
            RowLayout {
                objectName: "naviBar"
                spacing: Look.gap

                ButtonOutlineSkin {
                    objectName: "btnCancel"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: qsTr("Close")

                    onClicked: popup.open = false
                }
                ButtonTextSkin {
                    objectName: "btnSave"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: qsTr("Save")
                    focusPolicy: Qt.TabFocus

                    onClicked: controller.save(textNote.text)
                }
            }
        }
    }
}
