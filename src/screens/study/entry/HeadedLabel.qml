import QtQuick
import Vocamo.Theme

// Shows a text without the blank space around it. The first of several lines is their heading.
Column {
    id: label

    property string text
    // A heading and its lines are centred as one block.
    property bool centered: false
    readonly property var lines: text.trim().split("\n")
    readonly property bool hasHeading: lines.length > 1
    readonly property real indent: centered && hasHeading ? (width - Math.max(heading.contentWidth, rest.contentWidth)) / 2 : 0

    visible: text !== ""

    PlainLabel {
        id: heading

        x: label.indent
        width: label.width
        visible: label.hasHeading
        text: label.lines[0]
        color: Look.muted
        wrapMode: Text.Wrap
    }
    PlainLabel {
        id: rest

        x: label.indent
        width: label.width
        text: label.lines.slice(label.hasHeading ? 1 : 0).join("\n")
        horizontalAlignment: label.centered && !label.hasHeading ? Text.AlignHCenter : Text.AlignLeft
        wrapMode: Text.Wrap
    }
}
