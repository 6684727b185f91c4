import QtQuick
import Vocamo.Icons

// A search field. Its clear button follows the learner's edits, not a text that code sets.
TextInputIconSkin {
    id: control

    icon: Glyphicon.ACTION_SEARCH
    rightPadding: borderInset + rightSpacing + Look.touchSize - Look.smallGap

    onTextEdited: clearButton.visible = text !== ""

    ButtonGlyphAltSkin {
        id: clearButton

        objectName: "clearButton"
        anchors.right: parent.right
        anchors.rightMargin: Look.smallGap
        height: control.height
        visible: false
        opacity: 1
        focusPolicy: Qt.NoFocus
        text: Glyphicon.CONTENT_CLEAR
        labelColor: Look.tinted(Look.muted, control.chromeColor)
        Accessible.name: qsTr("Clear")

        onClicked: {
            control.clear();
            control.textEdited();
        }
    }
}
