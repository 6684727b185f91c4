import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vocamo.Icons
import Vocamo.Kit
import Vocamo.Theme
import Vocamo.Training

// The learner's score and status in the deck, and how much of it is learned and due.
Card {
    id: card

    required property VocamoRootTestPageController hub

    implicitHeight: column.implicitHeight + 2 * column.y

    ColumnLayout {
        id: column

        x: 20
        y: 18
        width: card.width - 2 * x
        spacing: Look.smallGap

        RowLayout {
            Layout.bottomMargin: Look.smallGap
            spacing: Look.smallGap

            T.Button {
                Layout.fillWidth: true
                objectName: "scoreGroup"
                implicitHeight: implicitContentHeight
                Accessible.name: qsTr("%1 points, %2").arg(card.hub.totalScore).arg(card.hub.statusTitle)
                onClicked: card.hub.rankingOpen = true

                contentItem: GridLayout {
                    columns: 2
                    columnSpacing: Look.gap
                    rowSpacing: 0

                    Picture {
                        Layout.rowSpan: 2
                        objectName: "imgRank"
                        source: card.hub.statusPicture
                    }
                    PlainLabel {
                        objectName: "lblTotalScore"
                        text: card.hub.totalScore
                        font.pixelSize: Look.headlineText
                        font.weight: Font.Bold
                    }
                    PlainLabel {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        objectName: "lblRank"
                        text: card.hub.statusTitle
                        color: Look.muted
                        font.pixelSize: Look.smallText
                    }
                }
            }
            ButtonGlyphSkin {
                objectName: "btnRank"
                implicitWidth: 56
                implicitHeight: 56
                text: Glyphicon.AV_EQUALIZER
                fillColor: Look.mint
                labelColor: Look.leaf
                Accessible.name: qsTr("Ranking")
                onClicked: card.hub.rankingOpen = true
            }
        }
        Item {
            Layout.fillWidth: true
            implicitHeight: learned.height

            Row {
                id: learned

                spacing: 4

                Figure {
                    objectName: "lblTotalWord"
                    text: card.hub.learnedWords
                }
                Figure {
                    text: qsTr("learned")
                }
            }
            Row {
                anchors.right: parent.right
                spacing: learned.spacing

                Figure {
                    objectName: "lblTotalREmind"
                    text: card.hub.dueWords
                    color: Look.water
                }
                Figure {
                    text: qsTr("to water")
                    color: Look.water
                }
            }
        }
        RangeProgressBar {
            Layout.fillWidth: true
            objectName: "progressBar"
            maximum: card.hub.totalWords
            value: card.hub.learnedWords

            skin: TestModeProgressBarSkin {
            }
        }
    }

    component Figure: PlainLabel {
        font.pixelSize: Look.smallText
        font.weight: Font.Medium
    }
}
