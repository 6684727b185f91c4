import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vocamo.Theme

// A topic in the list of help pages.
T.Button {
    id: control

    required property string glyph

    implicitHeight: 60
    horizontalPadding: Look.gap

    background: Rectangle {
        radius: Look.cornerRadius
        color: control.down ? Look.mint : Look.white
    }
    contentItem: RowLayout {
        spacing: Look.gap

        Glyph {
            text: control.glyph
            color: Look.leaf
        }
        PlainLabel {
            Layout.fillWidth: true
            objectName: "lblStage"
            text: control.text
            elide: Text.ElideRight
        }
        Picture {
            objectName: "arrowIcon"
            source: "qrc:/assets/images/MiniArrRight.png"
        }
    }

    FocusIndicator {
        visible: control.visualFocus
        radius: Look.cornerRadius
    }
}
