import QtQuick
import QtQuick.Layouts
import Vocamo.Theme

// A large picture button, with its text as a heading and a line that explains it.
CardButton {
    id: control

    property url picture
    property string description

    padding: Look.gap
    Accessible.description: description

    contentItem: ColumnLayout {
        spacing: 0

        Picture {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.bottomMargin: Look.smallGap
            source: control.picture
        }
        PlainLabel {
            Layout.alignment: Qt.AlignHCenter
            text: control.text
            font.pixelSize: Look.headlineText
            font.weight: Font.Medium
        }
        PlainLabel {
            Layout.alignment: Qt.AlignHCenter
            text: control.description
            color: Look.muted
            font.pixelSize: Look.smallText
        }
    }
}
