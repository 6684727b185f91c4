import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// A text field of several lines, which scrolls to keep the cursor in view.
// Given less than its minimum height, it reaches over the bottom of its box.
FocusScope {
    id: control

    property alias text: editor.text
    property alias placeholderText: prompt.text
    property alias wrapMode: editor.wrapMode
    property alias verticalAlignment: editor.verticalAlignment
    property bool borderVisible: true
    // Tints the frame's fill, but not the border, the text or the prompt.
    property alias chromeColor: frame.chromeColor
    // The room between the border and the text.
    property alias leftSpacing: editor.leftPadding
    property alias topSpacing: editor.topPadding
    property alias rightSpacing: editor.rightPadding
    property alias bottomSpacing: editor.bottomPadding

    implicitWidth: 240
    implicitHeight: Layout.minimumHeight
    Layout.minimumHeight: 120
    opacity: enabled ? 1 : Look.disabledOpacity

    FieldFrame {
        id: frame

        width: control.width
        height: Math.max(control.height, control.Layout.minimumHeight)
        borderVisible: control.borderVisible
        focused: editor.activeFocus
    }
    ScrollArea {
        anchors.fill: frame
        anchors.margins: 1

        T.TextArea.flickable: T.TextArea {
            id: editor

            objectName: "textDisplay"
            implicitWidth: contentWidth + leftPadding + rightPadding
            implicitHeight: contentHeight + topPadding + bottomPadding
            padding: Look.gap
            topPadding: 12
            bottomPadding: 12
            focus: true
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            color: Look.ink
            selectionColor: Look.leaf
            selectedTextColor: Look.white
            font.family: Look.textFont
            font.pixelSize: Look.bodyText
            Accessible.name: prompt.text
        }
    }
    PlainLabel {
        id: prompt

        objectName: "promptDisplay"
        x: 1
        y: 1
        width: frame.width - (control.borderVisible ? 2 : 1)
        height: frame.height - (control.borderVisible ? 2 : 1)
        leftPadding: editor.leftPadding
        topPadding: editor.topPadding
        rightPadding: editor.rightPadding
        bottomPadding: editor.bottomPadding
        visible: !editor.text && !editor.preeditText
        color: Look.muted
        wrapMode: editor.wrapMode
        verticalAlignment: editor.verticalAlignment
        elide: Text.ElideRight
    }
}
