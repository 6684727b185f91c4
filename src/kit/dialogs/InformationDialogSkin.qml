import QtQuick
import Vocamo.Kit

DialogSkin {
    id: skin

    required property InformationDialog host

    dim: host.dim
    image: host.image

    buttons: DialogCloseButton {
        dialog: skin.host
    }

    DialogMessage {
        text: skin.host.message
    }
}
