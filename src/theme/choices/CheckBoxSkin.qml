import QtQuick
import Vocamo.Icons

GlyphCheckBox {
    id: control

    Glyph {
        anchors.centerIn: parent
        text: Glyphicon.TOGGLE_CHECK_BOX_OUTLINE_BLANK
        color: control.checked ? Look.leaf : Look.muted
    }
    // The tick is cut out of the box; this white square shows through it on any ground.
    Glyph {
        anchors.centerIn: parent
        visible: control.checked
        text: Glyphicon.AV_STOP
        color: Look.white
        scale: 1.3
    }
    Glyph {
        anchors.centerIn: parent
        visible: control.checked
        text: Glyphicon.TOGGLE_CHECK_BOX
        color: Look.leaf
    }
}
