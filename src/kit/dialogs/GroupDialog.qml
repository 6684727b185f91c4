import QtQuick
import Vocamo.Kit

// A panel that shows any items, one below the other.
DialogPanel {
    property list<Item> items
    property bool backgroundVisible: true

    defaultSkin: Qt.resolvedUrl("GroupDialogSkin.qml")
}
