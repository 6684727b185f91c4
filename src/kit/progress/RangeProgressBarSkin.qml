import QtQuick
import Vocamo.Kit
import Vocamo.Theme

// The base of RangeProgressBar's skins: a track, the bar over it, and the percentage.
Item {
    id: skin

    required property RangeProgressBar host

    Rectangle {
        id: track

        objectName: "track"
        anchors.fill: parent
        radius: height / 2
        color: Look.mint
    }
    // The bar is cut from a pill that is never too short for its round ends.
    Item {
        id: bar

        objectName: "bar"
        width: skin.width * skin.host.position
        height: skin.height
        clip: width < height

        Rectangle {
            width: Math.max(bar.width, height)
            height: bar.height
            radius: track.radius
            color: Look.leaf
        }
    }
    // The percentage stands at the bar's end: inside when there is room, else after it.
    // A bar too low for readable text goes without.
    PlainLabel {
        readonly property bool inside: bar.width >= width

        objectName: "progressBar"
        x: inside ? bar.width - width : bar.width
        height: skin.height
        visible: height >= font.pixelSize
        leftPadding: Look.smallGap
        rightPadding: Look.smallGap
        text: skin.host.percentText
        color: inside ? Look.white : Look.deep
        font.pixelSize: Look.smallText
        font.weight: Font.Medium
    }
}
