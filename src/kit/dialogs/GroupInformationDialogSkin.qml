import QtQuick
import Vocamo.Kit

// A card that has the items that this skin is given in place of the message.
DialogSkin {
    id: skin

    required property InformationDialog host
    property alias items: itemDisplay.children

    dim: host.dim
    image: host.image

    buttons: DialogCloseButton {
        dialog: skin.host
    }

    ItemDisplay {
        id: itemDisplay
    }
}
