import QtQuick
import QtQuick.Templates as T
import Vocamo.Icons
import Vocamo.Theme

// A deck that the server offers. One that is on the device already takes no taps.
T.AbstractButton {
    id: row

    required property int index
    required property string deck_name
    required property string deckLoad_flag
    readonly property bool _isDowloaded: deckLoad_flag === "Y"

    objectName: "ListDeckRenderer"
    width: ListView.view?.width ?? 0
    height: 84
    enabled: !_isDowloaded
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.name: deck_name
    Accessible.description: caption.text

    background: Card {
        color: row._isDowloaded ? "transparent" : row.down ? Look.mint : Look.white
    }

    Rectangle {
        id: badge

        x: Look.gap
        anchors.verticalCenter: parent.verticalCenter
        width: Look.touchSize
        height: width
        radius: width / 2
        color: row._isDowloaded ? Look.mint : Look.sun

        Glyph {
            anchors.centerIn: parent
            text: row._isDowloaded ? Glyphicon.NAVIGATION_CHECK : Glyphicon.FILE_FILE_DOWNLOAD
            color: row._isDowloaded ? Look.leaf : Look.ink
        }
    }
    Column {
        anchors.left: badge.right
        anchors.right: parent.right
        anchors.margins: Look.gap
        anchors.verticalCenter: parent.verticalCenter

        PlainLabel {
            width: parent.width
            text: row.deck_name
            color: row._isDowloaded ? Look.muted : Look.ink
            font.weight: Font.Medium
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        PlainLabel {
            id: caption

            text: row._isDowloaded ? qsTr("ดาวน์โหลดแล้ว") : qsTr("แตะเพื่อดูรายละเอียดและดาวน์โหลด")
            color: row._isDowloaded ? Look.leaf : Look.muted
            font.pixelSize: Look.smallText
        }
    }
    FocusIndicator {
        visible: row.visualFocus
        radius: Look.cornerRadius
    }
}
