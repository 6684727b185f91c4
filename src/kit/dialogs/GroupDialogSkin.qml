import QtQuick
import Vocamo.Kit

DialogSkin {
    id: skin

    required property GroupDialog host

    backgroundVisible: host.backgroundVisible
    dim: host.dim

    ItemDisplay {
        children: Array.from(skin.host.items)
    }
}
