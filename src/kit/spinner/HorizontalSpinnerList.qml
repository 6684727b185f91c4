import QtQuick
import Vocamo.Kit

// A picker wheel laid on its side: one item fills it, and the first follows the last again.
// It passes over items whose field "_enabled_" is false.
SpinnerList {
    defaultSkin: Qt.resolvedUrl("HorizontalSpinnerListSkin.qml")
    Accessible.role: Accessible.List

    itemRenderer: HorizontalSpinnerListItemRenderer {
    }
}
