import QtQuick
import Vocamo.Icons

GradientButton {
    text: qsTr("Compare")
    glyph: Glyphicon.AV_HEARING
}
