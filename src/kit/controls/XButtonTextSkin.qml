import QtQuick
import Vocamo.Kit
import Vocamo.Theme

// A white card.
XButtonSkin {
    color: !enabled ? Look.line : host.down ? Look.mint : Look.white
    borderColor: Look.line
    iconColor: enabled ? Look.leaf : Look.muted
    labelColor: enabled ? Look.ink : Look.muted
}
