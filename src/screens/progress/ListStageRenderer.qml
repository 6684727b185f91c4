import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vocamo.Icons
import Vocamo.Kit
import Vocamo.Theme

// A stage or a socithai group, with how much of it is read.
T.Button {
    id: control

    required property string label
    required property string badge
    required property string progressText
    required property int percent
    required property bool locked

    implicitHeight: 88
    horizontalPadding: Look.gap
    text: label
    enabled: !locked
    Accessible.description: progressText

    contentItem: RowLayout {
        spacing: Look.gap

        Rectangle {
            implicitWidth: 52
            implicitHeight: 52
            radius: width / 2
            color: control.locked ? Look.paper : control.percent === 100 ? Look.paleBloom : Look.mint

            PlainLabel {
                anchors.centerIn: parent
                text: control.badge
                color: Look.leaf
                font.pixelSize: Look.titleText
                font.weight: Font.Bold
            }

            Glyph {
                anchors.centerIn: parent
                visible: control.badge === ""
                text: control.locked ? Glyphicon.ACTION_LOCK : control.percent === 100 ? Glyphicon.MAPS_LOCAL_FLORIST : Glyphicon.AV_MIC
                color: control.locked ? Look.muted : control.percent === 100 ? Look.bloom : Look.leaf
            }
        }

        GridLayout {
            columns: 2
            rowSpacing: Look.smallGap

            PlainLabel {
                Layout.fillWidth: true
                text: control.text
                color: control.locked ? Look.muted : Look.ink
                font.weight: Font.Medium
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            PlainLabel {
                text: control.progressText
                color: Look.muted
                font.pixelSize: Look.smallText
            }

            ProgressBar {
                Layout.columnSpan: 2
                Layout.fillWidth: true
                value: control.percent
            }
        }

        Glyph {
            text: Glyphicon.NAVIGATION_CHEVRON_RIGHT
            color: Look.muted
            opacity: control.locked ? 0 : 1
        }
    }

    background: Card {
        color: control.locked ? Look.line : control.down ? Look.mint : Look.white
    }

    FocusIndicator {
        visible: control.visualFocus
        radius: Look.cornerRadius
    }
}
