import QtQuick

ScrollBarBase {
    id: control

    implicitWidth: 15
    implicitHeight: 35
    orientation: Qt.Vertical
    disabledOpacity: Look.disabledOpacity

    background: VScrollbarTrackSkin {
    }
    contentItem: VScrollbarThumbSkin {
        visible: !control.inactive
    }
}
