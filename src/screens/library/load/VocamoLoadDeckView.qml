pragma ComponentBehavior: Bound
import QtQuick
import Vocamo.Kit
import Vocamo.Library
import Vocamo.Theme

View {
    id: view

    readonly property bool isLandscape: width > height
    readonly property real innerWidth: width - 2 * Look.margin

    objectName: "VocamoLoadDeckView"
    title: qsTr("Load Deck")
    tabBarVisible: false

    navigationContent: ButtonBack {
        objectName: "btnBack"
        enabled: !controller.hasStarted

        onClicked: controller.back()
    }

    VocamoLoadDeckViewController {
        id: controller
    }

    // The controls stand below the detail, or beside it in landscape.
    ScrollArea {
        x: view.isLandscape ? Look.margin : controls.x
        width: view.isLandscape ? controls.x - 2 * Look.margin : controls.width
        height: view.isLandscape ? view.height : controls.y - Look.smallGap
        visible: controller.lines.name !== ""
        contentHeight: detail.height + 2 * Look.margin

        DeckDetailCard {
            id: detail

            y: Look.margin
            width: parent.width
            deck: controller
        }
    }
    Column {
        id: controls

        x: view.isLandscape ? view.width - width - Look.margin : (view.width - width) / 2
        y: view.isLandscape ? (view.height - height) / 2 : view.height - height - Look.margin
        width: view.isLandscape ? view.innerWidth / 3 : Math.min(view.innerWidth, Look.columnWidth)
        spacing: Look.margin

        Column {
            objectName: "vg_load_progress"
            width: controls.width
            visible: controller.hasStarted
            opacity: controller.stage === VocamoLoadDeckViewController.Failed ? Look.disabledOpacity : 1

            PlainLabel {
                objectName: "lbl_progress"
                width: controls.width
                // Each status ends in a line break, which needs no room.
                height: 2 * font.pixelSize
                text: controller.status
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
            }
            RangeProgressBar {
                objectName: "progressBar"
                width: controls.width
                visible: controller.stage !== VocamoLoadDeckViewController.Restoring
                maximum: 100
                value: controller.percent
            }
        }
        ButtonTextSkin {
            objectName: "buttonLoad"
            width: controls.width
            visible: controller.stage === VocamoLoadDeckViewController.Described
            text: qsTr("Load")

            onClicked: controller.load()
        }
        ButtonOutlineSkin {
            objectName: "buttonCancel"
            width: controls.width
            visible: controller.canCancel
            text: qsTr("Cancel")

            onClicked: controller.cancel()
        }
    }
    Column {
        objectName: "sc_BusyLoading"
        anchors.centerIn: parent
        visible: controller.stage === VocamoLoadDeckViewController.AwaitingDetail
        spacing: Look.margin

        Loading {
            anchors.horizontalCenter: parent.horizontalCenter
        }
        PlainLabel {
            objectName: "lbl_msg_loading"
            width: view.innerWidth
            text: controller.busyText
            color: Look.muted
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
    Popup {
        open: controller.stage === VocamoLoadDeckViewController.Extracting
        fillsWindow: true

        PopupLoader {
            message: controller.packageName

            onExtracted: controller.registerDeck()
            onFailed: controller.failLoad()
            onComplete: controller.showMyDecks()
        }
    }
    Popup {
        open: controller.alert !== ""

        PopupAlert {
            message: controller.alert

            onComplete: controller.closeAlert()
        }
    }
}
