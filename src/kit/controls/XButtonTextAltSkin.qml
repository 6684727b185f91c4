import QtQuick
import Vocamo.Kit
import Vocamo.Theme

// A raised face in the colour of the sun.
XButtonSkin {
    id: skin

    color: !enabled ? Look.muted : host.down ? Qt.darker(Look.sun, 1.1) : Look.sun
    iconColor: labelColor
    labelColor: enabled ? Look.ink : Look.white

    Rectangle {
        y: 4
        z: -1
        width: skin.width
        height: skin.height
        radius: Look.cornerRadius
        color: Look.ink
        opacity: 0.2
    }
}
