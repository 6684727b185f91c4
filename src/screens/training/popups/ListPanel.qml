import QtQuick
import QtQuick.Layouts
import Vocamo.Theme

// The frame of the hub's pop-ups: a title, its children in a column, and OK.
Item {
    id: panel

    property alias title: title.text
    default property alias content: body.data
    // With little height, OK stands beside the title and leaves the room to the list.
    readonly property bool isLow: height < 500

    signal complete

    implicitHeight: 700
    Accessible.role: Accessible.Dialog
    Accessible.name: title.text

    Card {
        anchors.fill: parent
        anchors.margins: 12
        color: Look.paper

        GridLayout {
            anchors.fill: parent
            anchors.margins: 20
            rowSpacing: panel.isLow ? Look.smallGap : Look.gap

            PlainLabel {
                id: title

                Layout.fillWidth: true
                objectName: "lblTitle"
                font.pixelSize: Look.titleText
                font.weight: Font.Medium
                horizontalAlignment: panel.isLow ? Text.AlignLeft : Text.AlignHCenter
                elide: Text.ElideRight
            }
            ColumnLayout {
                id: body

                Layout.row: 1
                Layout.column: 0
                Layout.columnSpan: panel.isLow ? 2 : 1
                spacing: Look.smallGap
            }
            ButtonTextSkin {
                Layout.row: panel.isLow ? 0 : 2
                Layout.column: panel.isLow ? 1 : 0
                Layout.fillWidth: !panel.isLow
                Layout.preferredHeight: panel.isLow ? Look.touchSize : Look.buttonHeight
                objectName: "btnOK"
                text: qsTr("OK")
                onClicked: panel.complete()
            }
        }
    }
}
