import QtQuick
import Vocamo.Theme

// An icon of the app beside what it does.
Card {
    id: legend

    property alias source: icon.source
    property alias name: nameLabel.text
    property alias explanation: explanationLabel.text

    width: parent.width
    height: Math.max(icon.height, texts.height) + 2 * Look.gap
    Accessible.role: Accessible.StaticText
    Accessible.name: name
    Accessible.description: explanation

    Picture {
        id: icon

        x: Look.gap
        anchors.verticalCenter: parent.verticalCenter
        width: Look.buttonHeight
        height: width
    }
    Column {
        id: texts

        anchors.left: icon.right
        anchors.right: parent.right
        anchors.margins: Look.gap
        anchors.verticalCenter: parent.verticalCenter

        PlainLabel {
            id: nameLabel

            color: Look.deep
            font.weight: Font.Bold
        }
        PlainLabel {
            id: explanationLabel

            width: texts.width
            font.pixelSize: Look.smallText
            wrapMode: Text.Wrap
        }
    }
}
