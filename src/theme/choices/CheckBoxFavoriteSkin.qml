import QtQuick
import Vocamo.Icons

GlyphCheckBox {
    id: control

    Glyph {
        anchors.centerIn: parent
        text: control.checked ? Glyphicon.ACTION_FAVORITE : Glyphicon.ACTION_FAVORITE_OUTLINE
        color: control.checked ? Look.bloom : Look.muted
    }
}
