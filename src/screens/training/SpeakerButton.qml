import QtQuick
import Vocamo.Icons
import Vocamo.Theme

// Plays the word again.
ButtonGlyphSkin {
    objectName: "imgPlaySound"
    implicitWidth: implicitHeight
    implicitHeight: Look.buttonHeight
    text: Glyphicon.AV_VOLUME_UP
    font.pixelSize: 0.55 * implicitHeight
    fillColor: Look.sun
    labelColor: Look.ink
    Accessible.name: qsTr("Listen")
}
