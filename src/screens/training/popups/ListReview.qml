import QtQuick
import Vocamo.Theme

// A word beside its definition.
Item {
    id: row

    required property string word
    required property string def

    implicitHeight: Math.max(60, wordLabel.height, defLabel.y + defLabel.height)

    PlainLabel {
        id: wordLabel

        objectName: "lblWord"
        width: 0.4 * row.width
        padding: Look.gap
        leftPadding: Look.smallGap
        rightPadding: Look.smallGap
        text: row.word
        color: Look.leaf
        font.weight: Font.Medium
        wrapMode: Text.Wrap
    }
    PlainLabel {
        id: defLabel

        anchors.baseline: wordLabel.baseline
        anchors.left: wordLabel.right
        anchors.right: parent.right
        objectName: "lblDef"
        padding: Look.smallGap
        text: row.def
        wrapMode: Text.Wrap
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: row.width
        height: 1
        color: Look.line
    }
}
