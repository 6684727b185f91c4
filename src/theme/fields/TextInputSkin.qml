import QtQuick
import QtQuick.Templates as T

// A one-line text field. Its prompt is placeholderText.
T.TextField {
    id: control

    property bool borderVisible: true
    // Tints the frame's fill, but not the border, the text or the prompt.
    property color chromeColor: "transparent"
    // The room between the border and the text.
    property real leftSpacing: Look.gap
    property real topSpacing: 0
    property real rightSpacing: Look.gap
    property real bottomSpacing: 0
    readonly property int borderInset: borderVisible ? 1 : 0

    implicitWidth: 240
    implicitHeight: Look.buttonHeight
    leftPadding: borderInset + leftSpacing
    topPadding: borderInset + topSpacing
    rightPadding: borderInset + rightSpacing
    bottomPadding: borderInset + bottomSpacing
    opacity: enabled ? 1 : Look.disabledOpacity
    color: Look.ink
    selectionColor: Look.leaf
    selectedTextColor: Look.white
    font.family: Look.textFont
    font.pixelSize: Look.bodyText
    verticalAlignment: TextInput.AlignVCenter
    Accessible.name: placeholderText

    background: FieldFrame {
        borderVisible: control.borderVisible
        focused: control.activeFocus
        chromeColor: control.chromeColor
    }

    PlainLabel {
        objectName: "promptDisplay"
        anchors.fill: parent
        anchors.margins: control.borderInset
        leftPadding: control.leftPadding - control.borderInset
        topPadding: control.topPadding - control.borderInset
        rightPadding: control.rightPadding - control.borderInset
        bottomPadding: control.bottomPadding - control.borderInset
        visible: !control.text && !control.preeditText
        text: control.placeholderText
        color: Look.muted
        font: control.font
        horizontalAlignment: control.effectiveHorizontalAlignment
        elide: Text.ElideRight
    }
}
