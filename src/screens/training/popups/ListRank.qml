import QtQuick
import Vocamo.Theme

// A place in a ranking. The first three show a medal in place of their number.
Item {
    id: row

    required property string rank
    required property string username
    required property string score
    required property url medal
    property bool isOwn

    implicitHeight: 60
    Accessible.role: Accessible.ListItem
    Accessible.name: `${rank}, ${username}, ${score}`

    Rectangle {
        anchors.bottom: parent.bottom
        width: row.width
        height: row.isOwn ? row.height : 1
        radius: Look.cornerRadius
        color: row.isOwn ? Look.paleSun : Look.line
    }
    Picture {
        id: picture

        anchors.centerIn: place
        objectName: "imgRank"
        visible: status === Image.Ready
        source: row.medal
    }
    PlainLabel {
        id: place

        objectName: row.isOwn ? "lblURank" : "lblRank"
        width: 72
        height: row.height
        visible: !picture.visible
        text: row.rank
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
    }
    PlainLabel {
        anchors.left: place.right
        anchors.right: points.left
        height: row.height
        objectName: row.isOwn ? "lblUUser" : "lblUser"
        text: row.username
        font.weight: row.isOwn ? Font.Medium : Font.Normal
        elide: Text.ElideRight
    }
    PlainLabel {
        id: points

        anchors.right: parent.right
        anchors.rightMargin: Look.gap
        width: 100
        height: row.height
        objectName: row.isOwn ? "lblUScore" : "lblScore"
        text: row.score
        color: Look.leaf
        font.weight: Font.Bold
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideRight
    }
}
