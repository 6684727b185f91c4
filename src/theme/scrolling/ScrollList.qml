import QtQuick

// A list that stays within its box and has the theme's scroll bars.
ListView {
    id: list

    clip: true
    boundsBehavior: Flickable.StopAtBounds

    ScrollerSkin {
        flickable: list
    }
}
