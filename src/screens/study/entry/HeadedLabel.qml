import QtQuick
import Vocamo.Theme

// Shows a text without the blank space around it. The first of several lines is their heading.
Column {
    id: label

    property string text
    readonly property var lines: text.trim().split("\n")
    readonly property bool hasHeading: lines.length > 1
    readonly property real contentWidth: Math.max(hasHeading ? heading.contentWidth : 0, rest.contentWidth)

    visible: text !== ""

    PlainLabel {
        id: heading

        width: label.width
        visible: label.hasHeading
        text: label.lines[0]
        color: Look.muted
        wrapMode: Text.Wrap
    }
    PlainLabel {
        id: rest

        width: label.width
        text: label.lines.slice(label.hasHeading ? 1 : 0).join("\n")
        wrapMode: Text.Wrap
    }
}
