import QtQuick
import Vocamo.Theme

// A question to show in a pop-up. It only reports OK as `complete` and Cancel as `close`; its
// opener removes it.
PopupAlert {
    id: box

    signal close

    okOffset: (btnCancel.width + Look.gap) / 2

    ButtonCancel {
        id: btnCancel

        objectName: "btnCancel"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: -box.okOffset
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Look.margin

        onClicked: box.close()
    }
}
