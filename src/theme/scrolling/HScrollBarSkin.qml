import QtQuick

ScrollBarBase {
    id: control

    implicitWidth: 15
    implicitHeight: 5
    orientation: Qt.Horizontal
    disabledOpacity: 0.5

    background: HScrollbarTrackSkin {
    }
    contentItem: HScrollbarThumbSkin {
        visible: !control.inactive
    }
}
