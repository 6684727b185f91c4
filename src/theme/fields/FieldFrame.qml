import QtQuick

// What a text field draws under its text.
Rectangle {
    id: frame

    property bool borderVisible: true
    property bool focused
    property color chromeColor: "transparent"

    color: Look.tinted(Look.white, chromeColor)
    radius: Look.cornerRadius

    Card {
        objectName: "border"
        anchors.fill: parent
        visible: frame.borderVisible
        color: "transparent"

        FocusIndicator {
            visible: frame.focused
            radius: frame.radius
            border.color: Look.leaf
        }
    }
}
