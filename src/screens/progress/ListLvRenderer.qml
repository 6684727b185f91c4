import QtQuick
import QtQuick.Templates as T
import Vocamo.Icons
import Vocamo.Theme

// A level, a group of sentences or a range of letters.
T.Button {
    id: control

    required property string label
    required property bool locked

    implicitHeight: 68
    leftPadding: 28
    rightPadding: 60
    text: label
    enabled: !locked

    contentItem: PlainLabel {
        text: control.text
        color: control.locked ? Look.muted : Look.white
        font.weight: Font.Medium
        elide: Text.ElideRight
        maximumLineCount: 1
    }

    background: Rectangle {
        radius: Look.cornerRadius
        color: control.locked ? Look.line : control.down ? Look.deep : Look.leaf
    }

    Glyph {
        anchors.right: parent.right
        anchors.rightMargin: 22
        anchors.verticalCenter: parent.verticalCenter
        text: control.locked ? Glyphicon.ACTION_LOCK : Glyphicon.NAVIGATION_CHEVRON_RIGHT
        color: control.locked ? Look.muted : Look.white
    }

    FocusIndicator {
        visible: control.visualFocus
        radius: Look.cornerRadius
    }
}
