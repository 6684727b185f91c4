import QtQuick
import Vocamo.Library
import Vocamo.Theme

// A loaded deck that a tap would delete.
DeckRenderer {
    objectName: "EditDeckRenderer"
    actionPicture: "qrc:/assets/images/delete.png"
    pressedColor: Look.paleBloom
    Accessible.name: qsTr("Delete %1").arg(deck_name)
}
