import QtQuick
import Vocamo.Favorites
import Vocamo.Kit
import Vocamo.Study
import Vocamo.Theme

// The starred entries of the current deck.
View {
    id: page

    property alias row: list.delegate

    title: qsTr("Favorite")

    navigationContent: ButtonBack {
        objectName: "btnBack"

        onClicked: controller.back()
    }

    FavoritesController {
        id: controller
    }

    EntryList {
        id: list

        controller: controller
        visible: !controller.empty
    }
    Column {
        anchors.centerIn: parent
        width: page.width - 2 * Look.margin
        visible: controller.empty
        spacing: Look.smallGap

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/assets/images/favorites_empty.png"
        }
        PlainLabel {
            objectName: "lblNoRecords"
            width: parent.width
            topPadding: Look.gap
            text: qsTr("No favorites yet")
            font.pixelSize: Look.titleText
            font.weight: Font.Medium
            horizontalAlignment: Text.AlignHCenter
        }
        PlainLabel {
            width: parent.width
            text: qsTr("แตะรูปดาวที่คำศัพท์เพื่อเก็บไว้ทบทวนที่นี่")
            color: Look.muted
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
