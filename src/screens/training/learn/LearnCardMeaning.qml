import QtQuick
import Vocamo.Icons
import Vocamo.Theme

// A word's definition over its synonyms and its memory aid, as far as it has them.
Column {
    id: meaning

    property alias def: definition.text
    property alias syn: synonyms.text
    property alias mnemonics: memoryAid.text
    readonly property real innerWidth: width - 2 * padding
    readonly property int definitionText: 35

    padding: Look.margin

    PlainLabel {
        id: definition

        objectName: "lbl_def"
        width: meaning.innerWidth
        bottomPadding: synonyms.visible ? 0 : Look.gap
        color: Look.deep
        font.pixelSize: meaning.definitionText
        wrapMode: Text.Wrap
    }
    PlainLabel {
        id: synonyms

        objectName: "lbl_syn"
        width: meaning.innerWidth
        visible: text !== ""
        // The text begins and ends with an empty line, of which only a part is needed as a gap.
        topPadding: -Look.smallGap
        bottomPadding: -Look.smallGap
        wrapMode: Text.Wrap
    }
    Rectangle {
        width: meaning.innerWidth
        height: memoryAid.height
        visible: memoryAid.text !== ""
        radius: Look.cornerRadius
        color: Look.paleSun

        Glyph {
            x: 12
            height: parent.height
            text: Glyphicon.IMAGE_WB_INCANDESCENT
            rotation: 180
            color: Look.soil
        }
        PlainLabel {
            id: memoryAid

            objectName: "lbl_mnemonics"
            width: parent.width
            padding: 12
            leftPadding: Look.glyphSize + 2 * padding
            wrapMode: Text.Wrap
        }
    }
}
