import QtQuick

// A headline that shrinks to fit its box rather than break a word, and is cut off at the smallest size.
PlainLabel {
    // Such a run of characters may not fit on one line at any size.
    readonly property bool hasEndlessWord: /\S{30}/.test(text)

    font.pixelSize: Look.displayText
    fontSizeMode: Text.Fit
    minimumPixelSize: Look.smallText
    wrapMode: hasEndlessWord ? Text.Wrap : Text.WordWrap
    elide: Text.ElideRight
}
