import QtQuick
import Vocamo.Kit
import Vocamo.Theme

// A mint patch with no edge.
GroupBackgroundSkin {
    color: Look.mint
    border.width: 0
}
