import QtQuick
import Vocamo.Icons
import Vocamo.Kit
import Vocamo.Study
import Vocamo.Theme

// The panel of the recording pop-up: the entry, a microphone whose halo follows the learner's
// voice, the status and a button.
Item {
    id: skin

    required property InformationDialog host
    required property RecordPopupBoxController controller
    required property real bodyWidth
    required property real bodyHeight

    readonly property bool listening: controller.phase === Recording.Listening
    readonly property bool failed: controller.phase === Recording.Failed
    readonly property size smallest: Qt.size(368, 432)
    readonly property size largest: Qt.size(432, 480)

    implicitWidth: Math.max(smallest.width, Math.min(bodyWidth, largest.width))
    implicitHeight: Math.max(smallest.height, Math.min(bodyHeight, largest.height)) + 2 * Look.gap

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: Look.gap
        anchors.bottomMargin: Look.gap
        radius: 1.5 * Look.cornerRadius
        color: Look.white

        PlainLabel {
            id: title

            objectName: "lblTitle"
            x: Look.margin
            y: Look.gap
            width: parent.width - 2 * Look.margin
            height: Look.buttonHeight
            text: skin.controller.title
            font.pixelSize: Look.headlineText
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Look.bodyText
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignHCenter
        }
        Item {
            anchors.top: title.bottom
            anchors.bottom: status.top
            width: parent.width

            Rectangle {
                // The root makes a soft voice show too.
                readonly property real swell: 0.12 + 0.33 * Math.sqrt(skin.controller.level)

                anchors.fill: microphone
                radius: width / 2
                color: Look.paleBloom
                visible: skin.listening
                scale: skin.listening ? 1 + swell : 1

                Behavior on scale  {
                    enabled: skin.listening

                    NumberAnimation {
                        duration: Look.quickMotion / 2
                    }
                }
            }
            Picture {
                id: microphone

                objectName: "imageDisplay"
                anchors.centerIn: parent
                source: skin.host.image
            }
            Rectangle {
                anchors.right: microphone.right
                anchors.bottom: microphone.bottom
                anchors.margins: -Look.smallGap
                width: Look.touchSize
                height: width
                radius: width / 2
                visible: badge.text !== ""
                color: skin.failed ? Look.berry : Look.sun

                Glyph {
                    id: badge

                    anchors.centerIn: parent
                    color: skin.failed ? Look.white : Look.ink
                    text: {
                        switch (skin.controller.phase) {
                        case Recording.Saving:
                            return Glyphicon.FILE_CLOUD_UPLOAD;
                        case Recording.Failed:
                            return Glyphicon.AV_MIC_OFF;
                        case Recording.PlayingBack:
                        case Recording.Finishing:
                            return Glyphicon.AV_VOLUME_UP;
                        default:
                            return "";
                        }
                    }
                }
            }
        }
        PlainLabel {
            id: status

            objectName: "messageDisplay"
            anchors.bottom: button.top
            anchors.bottomMargin: Look.smallGap
            anchors.horizontalCenter: parent.horizontalCenter
            width: skin.smallest.width - 2 * Look.gap
            height: 4 * Look.titleText
            text: skin.host.message
            color: skin.listening || skin.failed ? Look.berry : Look.ink
            font.pixelSize: Look.titleText
            font.weight: skin.listening ? Font.Bold : Font.Normal
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        DialogCloseButton {
            id: button

            anchors.bottom: parent.bottom
            anchors.bottomMargin: Look.margin
            x: Look.margin
            width: title.width
            dialog: skin.host
            fillColor: skin.listening ? Look.berry : Look.leaf
        }
    }
}
