import QtQuick
import Vocamo.Icons

// A one-line text field that an icon leads.
TextInputSkin {
    id: control

    // A constant of Glyphicon.
    property alias icon: iconDisplay.text

    leftPadding: borderInset + leftSpacing + iconDisplay.width + Look.gap

    Glyph {
        id: iconDisplay

        objectName: "iconDisplay"
        x: control.borderInset + control.leftSpacing
        height: control.height
        text: Glyphicon.CONTENT_CREATE
        color: Look.tinted(Look.muted, control.chromeColor)
    }
}
