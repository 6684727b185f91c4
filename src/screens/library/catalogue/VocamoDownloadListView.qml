pragma ComponentBehavior: Bound
import QtQuick
import Vocamo.Icons
import Vocamo.Kit
import Vocamo.Library
import Vocamo.Theme

View {
    objectName: "VocamoDownloadListView"
    title: qsTr("Add New Decks")
    tabBarVisible: false

    navigationContent: ButtonBack {
        objectName: "btnBack"

        onClicked: controller.back()
    }

    VocamoDownloadListViewController {
        id: controller
    }

    CardColumn {
        objectName: "catalogue_list"
        model: controller.dpDeckLoad

        delegate: ListDeckRenderer {
            onClicked: controller.open(index)
        }
    }
    Loading {
        objectName: "busyIndicator"
        anchors.centerIn: parent
        visible: controller._isLoading
    }
    LazyItem {
        anchors.fill: parent
        active: controller._isError

        InformationDialog {
            objectName: "errorDialog"
            image: StickerIcon.ERROR
            message: qsTr("Error : Please check network connection.")

            onCloseClick: controller.closeError()
        }
    }
}
