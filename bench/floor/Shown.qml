import QtQuick

// What every first screen of the app shows: a rounded rectangle, a text and a picture.
Window {
    width: 480
    height: 800
    visible: true
    color: "#FAF7F0"

    Rectangle {
        // The bench looks for this colour in the middle of the window.
        anchors.centerIn: parent
        width: 432
        height: 56
        radius: 16
        color: "#1F7A4D"
    }
    Text {
        x: 24
        y: 24
        text: "My Decks"
        font.pixelSize: 20
    }
    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 400
        height: 136
        source: "flower_bed.png"
        mipmap: true
    }
}
