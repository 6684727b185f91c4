import QtQuick

// An action bar over the area in which a navigator shows its screen.
Item {
    id: skin

    readonly property alias actionBar: bar
    readonly property Item contentGroup: content

    Item {
        id: content

        anchors.fill: skin
        anchors.topMargin: bar.visible ? bar.height : 0
    }

    ActionBarSkin {
        id: bar

        width: skin.width
    }
}
