import QtQuick
import Vocamo.Theme

// The base of the panels' skins: a centred card with a picture, a body and a row of buttons.
// When room is short the picture shrinks and then the body scrolls, so the buttons stay in reach.
Item {
    id: skin

    property bool backgroundVisible: true
    property bool dim: true
    property alias image: picture.source
    default property alias body: body.data
    // A button that is hidden keeps its place.
    property alias buttons: buttonRow.children

    readonly property int cardWidth: 432
    readonly property int pictureSize: 128
    readonly property bool landscape: width > Look.columnWidth + 4 * Look.margin
    // The height that the picture and the body cannot use.
    readonly property real frameHeight: 2 * Look.gap + 2 * Look.margin + picture.gap + buttonRow.room

    implicitWidth: cardWidth + 2 * Look.margin
    implicitHeight: frameHeight + (picture.isSet ? pictureSize : 0) + body.height

    Item {
        objectName: "backgroundDisplay"
        anchors.fill: parent
        visible: skin.backgroundVisible

        Rectangle {
            anchors.fill: parent
            visible: skin.dim
            color: Look.ink
            opacity: 0.6
        }
        Rectangle {
            x: card.x
            y: card.y
            width: card.width
            height: card.height
            radius: 1.5 * Look.cornerRadius
            color: Look.white
        }
    }
    Item {
        id: card

        anchors.centerIn: parent
        width: Math.min(skin.landscape ? Look.columnWidth : skin.cardWidth, skin.width - 2 * Look.margin)
        height: scroller.y + scroller.height + buttonRow.room + Look.margin

        Picture {
            id: picture

            readonly property bool isSet: String(source) !== ""
            readonly property real gap: isSet ? Look.gap : 0
            readonly property real freeHeight: skin.height - skin.frameHeight - body.height

            objectName: "imageDisplay"
            x: Look.margin
            y: Look.margin
            width: card.width - 2 * Look.margin
            height: isSet ? Math.max(skin.pictureSize / 2, Math.min(freeHeight, skin.pictureSize)) : 0
        }
        ScrollArea {
            id: scroller

            x: Look.margin
            y: picture.y + picture.height + picture.gap
            width: picture.width
            height: Math.min(contentHeight, skin.height - skin.frameHeight - picture.height)
            contentHeight: body.height
            interactive: contentHeight > height

            Column {
                id: body

                width: scroller.width
                spacing: Look.gap
            }
        }
        // A body that scrolls fades out at its lower edge, so a line cut in half reads as more to come.
        Rectangle {
            objectName: "moreBelow"
            x: scroller.x
            y: scroller.y + scroller.height - height
            width: scroller.width
            height: Look.gap
            visible: skin.backgroundVisible && scroller.interactive && !scroller.atYEnd

            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: Qt.alpha(Look.white, 0)
                }
                GradientStop {
                    position: 0.6
                    color: Look.white
                }
            }
        }
        Item {
            id: buttonRow

            readonly property real room: children.length > 0 ? height + Look.gap : 0

            x: Look.margin
            y: scroller.y + scroller.height + Look.gap
            width: picture.width
            height: childrenRect.height
        }
    }
}
