import QtQuick
import Vocamo.Theme

// One of a question's choices.
CardButton {
    id: row

    readonly property bool isLengthy: text.length > 40

    implicitHeight: Math.max(70, Math.min(400, implicitContentHeight + 2 * verticalPadding))
    horizontalPadding: Look.gap
    verticalPadding: Look.smallGap

    contentItem: PlainLabel {
        objectName: "lblLv"
        text: row.text
        font.pixelSize: row.isLengthy ? Look.bodyText : Look.titleText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 12
        elide: Text.ElideRight
    }
}
