import QtQuick
import Vocamo.Kit
import Vocamo.Theme

Rectangle {
    id: skin

    required property ViewMenus host

    implicitWidth: itemDisplay.implicitWidth + 2 * Look.gap
    implicitHeight: itemDisplay.implicitHeight + 2 * Look.gap
    radius: Look.cornerRadius
    color: Look.mint

    ItemDisplay {
        id: itemDisplay

        x: Look.gap
        y: Look.gap
        width: skin.width - 2 * Look.gap
        children: Array.from(skin.host.items)
    }
}
