import QtQuick
import Vocamo.Kit
import Vocamo.Signin
import Vocamo.Theme

View {
    id: view

    objectName: "VocamoFirstSyncView"
    actionBarVisible: false

    VocamoFirstSyncViewController {
    }

    LoginHeader {
        id: header

        width: view.width
        compact: view.width > view.height
    }
    Column {
        anchors.centerIn: view
        anchors.verticalCenterOffset: header.height / 2 - Look.margin
        spacing: Look.gap

        Loading {
            anchors.horizontalCenter: parent.horizontalCenter
        }
        PlainLabel {
            text: qsTr("Bringing back your progress…")
            color: Look.muted
        }
    }
}
