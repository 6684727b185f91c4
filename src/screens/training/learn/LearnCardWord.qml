import QtQuick
import QtQuick.Layouts
import Vocamo.Theme

// A word with its speaker button, under its picture if it has one.
Card {
    id: card

    property alias word: label.text
    property alias picture: picture.source
    // The ground of a word that has no picture.
    property color tint
    readonly property bool hasPicture: picture.status === Image.Ready

    signal listen

    implicitHeight: 220
    color: hasPicture ? Look.white : tint
    border.color: hasPicture ? Look.line : tint

    ColumnLayout {
        anchors.centerIn: parent
        width: card.width - 2 * Look.margin
        height: card.hasPicture ? card.height - 2 * Look.gap : implicitHeight
        spacing: Look.smallGap

        Picture {
            id: picture

            Layout.fillWidth: true
            Layout.fillHeight: true
            objectName: "imgWord"
            visible: card.hasPicture
        }
        GridLayout {
            Layout.fillHeight: false
            columns: card.hasPicture ? 2 : 1
            columnSpacing: Look.gap
            rowSpacing: Look.gap

            FittedLabel {
                id: label

                Layout.fillWidth: true
                Layout.preferredHeight: Look.buttonHeight
                objectName: "lblWord"
                font.weight: Font.Medium
                horizontalAlignment: card.hasPicture ? Text.AlignLeft : Text.AlignHCenter
            }
            SpeakerButton {
                Layout.alignment: Qt.AlignCenter
                onClicked: card.listen()
            }
        }
    }
}
