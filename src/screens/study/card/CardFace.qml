import QtQuick
import Vocamo.Study
import Vocamo.Theme

// A side of the flip card: the word on a coloured panel, that side's body, and a footer.
Card {
    id: face

    required property CardController controller
    required property bool back
    // Puts the panel beside the body rather than over it.
    required property bool wide

    objectName: "cardFace"
    radius: Look.cornerRadius + Look.smallGap

    Rectangle {
        z: -1
        y: Look.smallGap / 2
        width: face.width
        height: face.height
        radius: face.radius
        color: Look.line
    }
    Rectangle {
        id: panel

        x: Look.smallGap
        y: Look.smallGap
        width: face.wide ? 0.42 * face.width : face.width - 2 * x
        height: face.wide ? face.height - 2 * y : 0.25 * face.height
        radius: Look.cornerRadius
        color: face.back ? Look.sun : Look.leaf

        Picture {
            anchors.bottom: panel.bottom
            x: panel.radius
            width: panel.width - 2 * x
            height: width * implicitHeight / implicitWidth
            source: "qrc:/assets/images/flashcard/cardHeader.png"
        }
        FittedLabel {
            objectName: "lblWord"
            anchors.fill: parent
            anchors.margins: Look.gap
            text: face.controller.currentWord
            color: face.back ? Look.ink : Look.white
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
        }
    }
    CardBody {
        id: body

        anchors.top: face.wide ? face.top : panel.bottom
        anchors.left: footer.left
        anchors.right: footer.right
        anchors.bottom: footer.top
        anchors.topMargin: Look.smallGap
        controller: face.controller
        back: face.back
    }
    // A text that goes on below the edge fades out, which invites scrolling.
    Rectangle {
        anchors.bottom: body.bottom
        x: body.x + Look.gap
        width: body.width - 2 * Look.gap
        height: Look.touchSize
        visible: body.contentHeight - body.contentY - body.height > Look.smallGap

        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.alpha(Look.white, 0)
            }
            GradientStop {
                position: 1
                color: Look.white
            }
        }
    }
    Item {
        id: footer

        anchors.left: face.wide ? panel.right : face.left
        anchors.right: face.right
        anchors.bottom: face.bottom
        height: Look.touchSize + Look.gap

        SoundIcon {
            x: Look.gap
            anchors.verticalCenter: footer.verticalCenter

            onClicked: face.controller.playRepeated()
        }
        Picture {
            anchors.horizontalCenter: footer.horizontalCenter
            anchors.bottom: footer.bottom
            source: "qrc:/assets/images/flashcard/cardFooter.png"
        }
        PlainLabel {
            objectName: "cardLev"
            anchors.horizontalCenter: footer.horizontalCenter
            anchors.bottom: footer.bottom
            anchors.bottomMargin: Look.smallGap / 2
            text: face.controller.lblCardLev
            color: Look.deep
            font.weight: Font.Medium
        }
        FavoriteStar {
            x: footer.width - width - Look.gap
            anchors.verticalCenter: footer.verticalCenter
            filled: face.controller.favorite

            onClicked: face.controller.toggleFavorite()
        }
    }
}
