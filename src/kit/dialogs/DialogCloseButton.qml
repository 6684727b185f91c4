import QtQuick
import Vocamo.Kit
import Vocamo.Theme

// The one button of an InformationDialog.
ButtonTextSkin {
    id: button

    required property InformationDialog dialog

    objectName: "textDisplay"
    width: parent.width
    visible: dialog.labelVisible
    text: dialog.label
    KeyNavigation.tab: button

    onClicked: dialog.closeClick()
}
