import QtQuick
import Qt5Compat.GraphicalEffects
import Vocamo.Kit
import Vocamo.Theme

// The picture cut to a circle, over the caption.
Item {
    id: skin

    required property ImageLabel host

    implicitWidth: Math.max(imageContainer.width, textDisplay.implicitWidth)
    implicitHeight: textDisplay.y + textDisplay.height

    Item {
        id: imageContainer

        objectName: "imageContainer"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 96
        height: width

        Picture {
            id: imageDisplay

            objectName: "imageDisplay"
            anchors.fill: parent
            source: skin.host.image
            fillMode: Image.PreserveAspectCrop
        }
        Rectangle {
            id: aMask

            objectName: "aMask"
            anchors.fill: parent
            radius: width / 2
        }
        OpacityMask {
            anchors.fill: parent

            source: Sharp {
                sourceItem: imageDisplay
            }
            maskSource: Sharp {
                sourceItem: aMask
            }
        }
    }
    AlignedLabel {
        id: textDisplay

        objectName: "textDisplay"
        y: imageContainer.height + Look.smallGap
        width: skin.width
        text: skin.host.label
        textAlign: "center"
        font.pixelSize: Look.smallText
    }

    // An item as a texture with enough pixels for a scaled-up canvas.
    component Sharp: ShaderEffectSource {
        hideSource: true
        textureSize: Qt.size(2 * sourceItem.width, 2 * sourceItem.height)
    }
}
