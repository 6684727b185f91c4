import QtQuick
import Vocamo.Icons
import Vocamo.Library
import Vocamo.Theme

// Presents a deck: its emblem and name, what it is about, and a few facts.
Card {
    id: card

    required property VocamoLoadDeckViewController deck

    implicitHeight: column.height + 2 * Look.margin

    Column {
        id: column

        x: Look.margin
        y: Look.margin
        width: card.width - 2 * Look.margin
        spacing: Look.gap

        Row {
            spacing: Look.gap

            DeckBadge {
                id: badge

                deckType: card.deck.deckType
            }
            PlainLabel {
                objectName: "lbl_deckName"
                width: column.width - x
                height: Math.max(implicitHeight, badge.height)
                text: card.deck.lines.name
                font.pixelSize: Look.titleText
                font.weight: Font.Medium
                wrapMode: Text.Wrap
            }
        }
        PlainLabel {
            objectName: "lbl_deckDescription"
            width: column.width
            text: card.deck.lines.description
            color: Look.muted
            wrapMode: Text.Wrap
        }
        Rectangle {
            width: column.width
            height: Look.borderWidth
            color: Look.line
        }
        Fact {
            objectName: "lbl_deckLV"
            glyph: Glyphicon.MAPS_LAYERS
            text: card.deck.lines.levels
        }
        Fact {
            objectName: "lbl_deckType"
            glyph: Glyphicon.IMAGE_STYLE
            text: card.deck.lines.type
        }
        Fact {
            objectName: "lbl_deckSize"
            glyph: Glyphicon.DEVICE_SD_STORAGE
            text: card.deck.lines.size
        }
    }

    component Fact: PlainLabel {
        property alias glyph: mark.text

        width: parent.width
        leftPadding: mark.width + Look.gap
        visible: text !== ""
        wrapMode: Text.Wrap

        Glyph {
            id: mark

            anchors.verticalCenter: parent.verticalCenter
            color: Look.leaf
        }
    }
}
