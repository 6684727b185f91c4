import QtQuick

// The one type that shows text. It never reads markup, whatever a deck or a server sends.
Text {
    textFormat: Text.PlainText
    color: Look.ink
    font.family: Look.textFont
    font.pixelSize: Look.bodyText
    verticalAlignment: Text.AlignVCenter
}
