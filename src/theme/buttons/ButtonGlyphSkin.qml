import QtQuick

// A round button whose text is a constant of Glyphicon. Give it an accessible name.
FilledButton {
    horizontalPadding: 0
    font.family: Look.glyphFont
    font.pixelSize: Look.glyphSize
}
