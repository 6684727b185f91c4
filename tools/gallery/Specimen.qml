import QtQuick
import Vocamo.Theme

// A caption over its children, which flow in rows. A child with `width: parent.width` takes a row.
Column {
    id: specimen

    property alias title: caption.text
    // Shown behind the children, for those that are drawn for a dark ground.
    property color ground: "transparent"
    default property alias content: flow.data

    width: parent.width - 2 * Look.margin
    spacing: Look.smallGap

    PlainLabel {
        id: caption

        width: specimen.width
        color: Look.muted
        font.pixelSize: Look.smallText
        wrapMode: Text.Wrap
    }
    Rectangle {
        id: frame

        readonly property int inset: specimen.ground.a > 0 ? Look.gap : 0

        width: specimen.width
        height: flow.height + 2 * inset
        radius: Look.cornerRadius
        color: specimen.ground

        Flow {
            id: flow

            x: frame.inset
            y: frame.inset
            width: frame.width - 2 * frame.inset
            spacing: Look.gap
        }
    }
}
