import QtQuick
import Vocamo.Kit
import Vocamo.Theme

DialogSkin {
    id: skin

    required property ConfirmDialog host

    dim: host.dim
    image: host.image
    buttons: [
        ButtonOutlineSkin {
            id: cancel

            objectName: "textCancelDisplay"
            width: (parent.width - Look.gap) / 2
            text: skin.host.labelCancel
            KeyNavigation.tab: confirm

            onClicked: skin.host.cancelClick()
        },
        ButtonTextSkin {
            id: confirm

            objectName: "textConfirmDisplay"
            x: cancel.width + Look.gap
            width: cancel.width
            text: skin.host.labelConfirm
            KeyNavigation.tab: cancel

            onClicked: skin.host.confirmClick()
        }
    ]

    DialogMessage {
        text: skin.host.message
    }
}
