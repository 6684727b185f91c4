import QtQuick

// A thumb is one rounded line along the middle of its box.
Item {
    id: thumb

    property bool vertical
    readonly property int weight: 5

    objectName: "thumb"

    Rectangle {
        anchors.centerIn: parent
        width: thumb.vertical ? thumb.weight : thumb.width
        height: thumb.vertical ? thumb.height : thumb.weight
        radius: thumb.weight / 2
        color: Qt.alpha(Look.muted, 0.6)
    }
}
