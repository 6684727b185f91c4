import QtQuick
import QtQuick.Layouts
import Vocamo.Theme

// A message on a sheet of note paper. Its opener closes it on `complete`.
Item {
    id: panel

    property string message

    signal complete

    objectName: "PopupSummary"
    implicitWidth: 400
    implicitHeight: 500
    Accessible.role: Accessible.Dialog
    Accessible.name: message

    Picture {
        anchors.fill: parent
        source: "qrc:/assets/images/note_paper.png"
        fillMode: Image.Stretch
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 32
        anchors.topMargin: 56
        spacing: Look.smallGap

        Line {
            objectName: "lblTitle"
            text: qsTr("Summary")
            font.pixelSize: Look.headlineText
            font.weight: Font.Medium
        }
        Line {
            Layout.fillHeight: true
            Layout.topMargin: Look.gap
            objectName: "lblTitle1"
            text: panel.message
            font.pixelSize: Look.titleText
            wrapMode: Text.Wrap
            elide: Text.ElideRight
        }
        Line {
            objectName: "lblTitle2"
            text: qsTr("Water your words every day")
            color: Look.muted
        }
        Line {
            objectName: "lblTitle3"
            text: qsTr("and watch them bloom.")
            color: Look.muted
        }
        ButtonOK {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Look.margin
            objectName: "btnOK"
            onClicked: panel.complete()
        }
    }

    component Line: PlainLabel {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
    }
}
