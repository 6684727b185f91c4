import QtQuick
import Vocamo.Theme

// A message box to show in a pop-up. It only reports the tap on OK; its opener removes it.
Item {
    id: alert

    property string message
    // Moves OK from the middle, to make room for a second button.
    property real okOffset

    signal complete

    implicitWidth: 415
    implicitHeight: 258
    Accessible.role: Accessible.AlertMessage
    Accessible.name: message

    Picture {
        anchors.fill: parent
        source: "qrc:/assets/images/popupBox.png"
    }
    PlainLabel {
        objectName: "lblTitle"
        anchors.fill: parent
        anchors.margins: Look.margin
        anchors.topMargin: 2 * Look.margin
        anchors.bottomMargin: alert.height - btnOK.y + Look.smallGap
        text: alert.message
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        fontSizeMode: Text.Fit
        minimumPixelSize: Look.smallText
        elide: Text.ElideRight
    }
    ButtonOK {
        id: btnOK

        objectName: "btnOK"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: alert.okOffset
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Look.margin

        onClicked: alert.complete()
    }
}
