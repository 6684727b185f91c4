import QtQuick
import Vocamo.Icons

GradientButton {
    text: qsTr("Record")
    glyph: Glyphicon.AV_MIC
}
