import QtQuick

// A scrolling area that stays within its box and has the theme's scroll bars. Set contentHeight.
Flickable {
    id: area

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.AutoFlickIfNeeded

    ScrollerSkin {
        flickable: area
    }
}
