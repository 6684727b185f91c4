import QtQuick
import QtQuick.Templates as T

// A tab: a picture over a label, pale unless the tab is selected.
T.TabButton {
    id: control

    topPadding: Look.smallGap
    bottomPadding: Look.smallGap / 2
    opacity: checked ? 1 : 0.5

    contentItem: Item {
        PlainLabel {
            anchors.bottom: parent.bottom
            width: parent.width
            text: control.text
            color: Look.deep
            font.pixelSize: Look.smallText
            font.weight: Font.Medium
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1
            source: control.icon.source
        }
    }

    FocusIndicator {
        visible: control.visualFocus
        radius: Look.cornerRadius
    }
}
