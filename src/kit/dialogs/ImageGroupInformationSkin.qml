import QtQuick
import Vocamo.Kit

// The picture, straight on the screen, over the items that this skin is given.
DialogSkin {
    required property InformationDialog host
    property alias items: itemDisplay.children

    backgroundVisible: false
    image: host.image

    ItemDisplay {
        id: itemDisplay
    }
}
