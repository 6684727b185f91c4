pragma ComponentBehavior: Bound
import QtQuick
import Vocamo.Icons
import Vocamo.Kit
import Vocamo.Theme

Item {
    id: row

    required property bool _isHeader
    required property string text
    required property bool isWaiting
    readonly property string _headerText: _isHeader ? text : ""

    implicitHeight: Math.max(50, word.visible ? word.implicitHeight + Look.smallGap : 0)
    Accessible.role: Accessible.ListItem
    Accessible.name: text

    LazyItem {
        anchors.verticalCenter: parent.verticalCenter
        width: row.width
        active: row._isHeader

        DividerLabel {
            text: row._headerText
            icon: Glyphicon.ACTION_EVENT
            horizontalAlign: "left"
        }
    }

    PlainLabel {
        id: word

        objectName: "lbl_render"
        anchors.fill: parent
        leftPadding: 28
        visible: !row._isHeader
        text: row.text
        color: row.isWaiting ? Look.waitingWord : Look.syncedWord
        font.italic: row.isWaiting
        wrapMode: Text.Wrap
    }
}
