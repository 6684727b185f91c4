import QtQuick
import Vocamo.Theme

PictureButton {
    required property bool filled

    objectName: filled ? "imgFav" : "imgNoFav"
    upPicture: filled ? "fav2" : "no_favorites2"
    scale: down ? 0.8 : 1
    Accessible.name: filled ? qsTr("Remove from favorites") : qsTr("Add to favorites")

    Behavior on scale  {
        NumberAnimation {
            duration: 2 * Look.quickMotion
            easing.type: Easing.OutBack
        }
    }
}
