import QtQuick
import QtQuick.Templates as T
import Vocamo.Study
import Vocamo.Theme

// The clues on a card's front, or the answer on its back. A tap turns the card; a long text scrolls.
ScrollArea {
    id: body

    required property CardController controller
    required property bool back
    readonly property bool hasAnswer: controller.currentDef !== "" || controller.backsyn !== ""

    contentHeight: Math.max(height, texts.height + Look.gap)

    onBackChanged: contentY = 0

    Connections {
        function onLoaded(): void {
            body.contentY = 0;
        }

        target: body.controller
    }

    T.AbstractButton {
        id: turner

        objectName: "cardBody"
        width: body.width
        height: body.contentHeight
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Turn the card")

        onClicked: body.controller.turn()

        Picture {
            objectName: "imgVGroup"
            anchors.fill: parent
            anchors.margins: Look.gap
            visible: String(body.controller.picture) !== "" && !(body.back && body.hasAnswer)
            source: body.controller.picture
            asynchronous: true
        }
        Column {
            id: texts

            anchors.centerIn: parent
            width: turner.width - 2 * Look.margin
            spacing: 1.5 * Look.smallGap

            PlainLabel {
                objectName: "lblfonthint"
                x: (width - contentWidth) / 2
                width: texts.width
                visible: !body.back && text !== ""
                text: body.controller.frontsyn.replace(/\n$/, "")
                font.pixelSize: Look.titleText
                lineHeight: 1.25
                wrapMode: Text.Wrap
            }
            PlainLabel {
                id: definition

                readonly property int longestHeadline: 40

                objectName: "lbldef"
                width: texts.width
                visible: body.back && text !== ""
                text: body.controller.currentDef
                color: Look.deep
                font.pixelSize: text.length > longestHeadline ? Look.titleText : Look.headlineText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            Rectangle {
                anchors.horizontalCenter: texts.horizontalCenter
                width: Look.touchSize
                height: 2 * Look.outlineWidth
                visible: definition.visible
                radius: height / 2
                color: Look.sun
            }
            HeadedLabel {
                objectName: "lblex"
                width: texts.width
                visible: body.back && text !== ""
                text: body.controller.backsyn
                centered: true
            }
        }
        FocusIndicator {
            visible: turner.visualFocus
            radius: Look.cornerRadius
        }
    }
}
