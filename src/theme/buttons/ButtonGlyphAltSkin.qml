import QtQuick

// A constant of Glyphicon alone, for a light ground. Give it an accessible name.
LabelButton {
    horizontalPadding: 0
    font.family: Look.glyphFont
    font.pixelSize: Look.glyphSize
}
