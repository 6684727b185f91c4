import QtQuick
import Vocamo.Kit

// The picture and the message alone, straight on the screen.
DialogSkin {
    id: skin

    required property InformationDialog host

    backgroundVisible: false
    image: host.image

    DialogMessage {
        text: skin.host.message
    }
}
