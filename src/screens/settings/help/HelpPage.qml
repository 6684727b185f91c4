import QtQuick
import Vocamo.Kit
import Vocamo.Settings
import Vocamo.Theme

// The page of one help topic: its children in a column that scrolls.
View {
    id: view

    default property alias content: myGroup.data

    navigationContent: ButtonBack {
        objectName: "btnBack"
        onClicked: controller.back()
    }

    HelpController {
        id: controller
    }

    ScrollArea {
        anchors.fill: parent
        contentHeight: myGroup.height + 2 * myGroup.y

        Column {
            id: myGroup

            objectName: "myGroup"
            x: (view.width - width) / 2
            y: Look.gap
            width: Math.min(view.width - 2 * Look.margin, Look.columnWidth)
            spacing: Look.smallGap
        }
    }
}
