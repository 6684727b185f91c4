import QtQuick
import Vocamo.Theme

// The app's mark on the green sky over the sign-in form.
Item {
    id: header

    // Puts the name beside the mark, to leave room for the form on a low screen.
    property bool compact: false

    implicitHeight: compact ? 128 : 300

    Rectangle {
        width: header.width
        height: hill.y + 1
        color: Look.leaf
    }
    Picture {
        id: hill

        anchors.bottom: header.bottom
        width: header.width
        source: "qrc:/assets/images/login_hill.png"
        fillMode: Image.Stretch
    }
    Grid {
        anchors.centerIn: header
        anchors.verticalCenterOffset: header.compact ? -hill.height / 2 : 2
        columns: header.compact ? 2 : 1
        columnSpacing: Look.gap
        rowSpacing: Look.smallGap
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        Picture {
            width: header.compact ? Look.barHeight : implicitWidth
            height: width
            source: "qrc:/assets/images/logo.png"
        }
        PlainLabel {
            text: "Vocamo"
            color: Look.white
            font.pixelSize: Look.displayText
            font.weight: Font.Bold
        }
    }
}
