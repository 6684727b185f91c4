pragma ComponentBehavior: Bound
import QtQuick
import Vocamo.Icons
import Vocamo.Theme
import Vocamo.Training

// The tiles with which a word is spelled, under what has been typed so far.
Column {
    id: board

    required property VocamoTestPageController quiz
    readonly property bool isRight: quiz.verdict === VocamoTestPageController.Right

    objectName: "charGroup"
    spacing: Look.gap

    Card {
        width: board.width
        height: 70
        color: board.isRight ? Look.mint : Look.white
        border.color: Look.leaf
        border.width: Look.outlineWidth

        PlainLabel {
            anchors.centerIn: parent
            visible: typed.text === ""
            text: qsTr("Spell the word")
            color: Look.muted
        }
        PlainLabel {
            id: typed

            anchors.fill: parent
            anchors.leftMargin: deleteKey.width
            anchors.rightMargin: deleteKey.width
            objectName: "Lbl_inputChar"
            text: board.quiz.inputChar
            font.pixelSize: Look.headlineText
            font.weight: Font.Medium
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Look.bodyText
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideLeft
        }
        ButtonGlyphSkin {
            id: deleteKey

            anchors.right: parent.right
            width: Look.buttonHeight
            height: parent.height
            objectName: "imgDel"
            text: Glyphicon.CONTENT_BACKSPACE
            fillColor: "transparent"
            labelColor: down ? Look.ink : Look.muted
            Accessible.name: qsTr("Delete")
            onClicked: board.quiz.deleteLetter()
        }
    }
    Grid {
        id: grid

        objectName: "listChar"
        columns: board.quiz.tiles.length > 8 ? 6 : 4
        spacing: Look.smallGap

        Repeater {
            model: board.quiz.tiles

            ListCharecterRenderer {
                required property int index
                required property string modelData

                width: (board.width + grid.spacing) / grid.columns - grid.spacing
                text: modelData
                onClicked: board.quiz.typeTile(index)
            }
        }
    }
}
