import QtQuick
import QtQuick.Templates as T
import Vocamo.Library
import Vocamo.Theme

// A loaded deck in a list.
T.AbstractButton {
    id: row

    required property int index
    required property string deck_name
    required property string deck_type
    property alias actionPicture: arrowIcon.source
    property color pressedColor: Look.mint

    objectName: "DeckRenderer"
    width: ListView.view?.width ?? 0
    height: 60
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.name: deck_name

    background: Card {
        color: row.down ? row.pressedColor : Look.white
    }

    DeckBadge {
        id: badge

        x: Look.smallGap
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        height: 44
        deckType: row.deck_type
    }
    PlainLabel {
        objectName: "lblStage"
        anchors.left: badge.right
        anchors.leftMargin: Look.gap
        anchors.right: arrowIcon.left
        anchors.rightMargin: Look.smallGap
        height: row.height
        text: row.deck_name
        font.weight: Font.Medium
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    Picture {
        id: arrowIcon

        objectName: "arrowIcon"
        anchors.right: parent.right
        anchors.rightMargin: Look.gap
        anchors.verticalCenter: parent.verticalCenter
        source: "qrc:/assets/images/MiniArrRight.png"
    }
    FocusIndicator {
        visible: row.visualFocus
        radius: Look.cornerRadius
    }
}
