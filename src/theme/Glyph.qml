import QtQuick

// Shows one icon: its text is a constant of Glyphicon, and font.pixelSize is its width and height.
PlainLabel {
    font.family: Look.glyphFont
    font.pixelSize: Look.glyphSize
    horizontalAlignment: Text.AlignHCenter
    Accessible.ignored: true
}
