import QtQuick
import Vocamo.Kit

// A rule with a text and a glyph in it, as wide as its parent.
Skinnable {
    property string text
    property string icon
    property string horizontalAlign: "center"
    // Where the text stands: the latest `horizontalAlign` that was "left", "center" or "right".
    property string placement: "center"

    defaultSkin: Qt.resolvedUrl("DividerLabelSkin.qml")
    Accessible.role: Accessible.Heading
    Accessible.name: text

    onHorizontalAlignChanged: {
        if (horizontalAlign === "left" || horizontalAlign === "center" || horizontalAlign === "right")
            placement = horizontalAlign;
    }
}
