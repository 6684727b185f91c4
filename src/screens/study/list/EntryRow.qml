pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Vocamo.Kit
import Vocamo.Study
import Vocamo.Theme

// One entry of an EntryList: a header, and under it the details while it is open.
Rectangle {
    id: row

    required property int index
    required property var entry
    required property string word
    required property bool read
    required property bool expanded
    // Whether it offers to listen, record and compare.
    property bool speaks: true
    // Whether it offers its own size to the recording pop-up.
    property bool sizesPopup: false

    readonly property EntryList list: ListView.view as EntryList
    readonly property int minimumOpenHeight: 250
    readonly property int maximumOpenHeight: 600
    readonly property int openHeight: Math.max(minimumOpenHeight, Math.min(details.implicitHeight, maximumOpenHeight))

    state: expanded ? "selected" : "normal"
    width: list?.width ?? 0
    height: expanded ? openHeight : header.height
    color: expanded ? Look.white : "transparent"
    clip: unfolding.running

    // The details are made at the first opening, and kept.
    onExpandedChanged: details.active = details.active || expanded
    onHeightChanged: {
        if (expanded && unfolding.running)
            list.positionViewAtIndex(index, ListView.Contain);
    }
    Component.onCompleted: {
        details.active = expanded;
        motion.enabled = true;
    }

    Behavior on height  {
        id: motion

        enabled: false

        NumberAnimation {
            id: unfolding

            duration: Look.quickMotion
            easing.type: Easing.OutCubic
        }
    }

    Rectangle {
        objectName: "bg"
        anchors.fill: parent
        visible: row.read
        color: Look.mint
    }
    T.AbstractButton {
        id: header

        objectName: "headerGroup"
        width: row.width
        height: 80
        Accessible.role: Accessible.ListItem
        Accessible.name: row.word

        onClicked: row.list.controller.select(row.index)

        PlainLabel {
            id: label

            readonly property real room: arrow.x - x - (row.expanded ? 2 * Look.touchSize + Look.smallGap : 0)

            objectName: "lblWord"
            x: Look.margin
            width: Math.min(Math.ceil(implicitWidth), room)
            height: header.height
            text: row.word
            color: row.read ? Look.faded : Look.ink
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: Look.titleText
            font.italic: row.read
            font.weight: row.read ? Font.Bold : Font.Medium
        }
        FocusIndicator {
            visible: header.visualFocus
            radius: 0
        }
    }
    PictureButton {
        id: arrow

        objectName: "imgArrow"
        anchors.right: row.right
        anchors.rightMargin: 10
        anchors.verticalCenter: header.verticalCenter
        upPicture: row.expanded ? "arrow_down" : "arrow_next"
        opacity: row.read ? 0.8 : 1
        Accessible.name: row.expanded ? qsTr("Collapse") : qsTr("Expand")

        onClicked: row.list.controller.toggle(row.index)
    }
    LazyItem {
        id: details

        width: row.width
        height: row.openHeight
        visible: row.expanded
        active: false

        RowDetails {
            entry: row.entry
            speaks: row.speaks
            headerGap: Qt.rect(label.x + label.width, 0, arrow.x - label.x - label.width, header.height)

            onRecordClicked: {
                if (row.sizesPopup)
                    row.list.sizePopup(row.width, row.height);
                row.list.record(row.index);
            }
        }
    }
    Rectangle {
        anchors.bottom: row.bottom
        width: row.width
        height: Look.borderWidth
        color: Look.line
    }
}
