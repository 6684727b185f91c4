import QtQuick
import Vocamo.Kit

// Shows any items on a background, one below the other.
Skinnable {
    property list<Item> items

    defaultSkin: Qt.resolvedUrl("ViewMenusSkin.qml")
}
