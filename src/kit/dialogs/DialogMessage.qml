import QtQuick
import Vocamo.Theme

// The message in the body of a DialogSkin.
PlainLabel {
    objectName: "messageDisplay"
    width: parent.width
    topPadding: Look.smallGap
    bottomPadding: Look.smallGap
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
}
