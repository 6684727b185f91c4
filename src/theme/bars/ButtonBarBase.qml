import QtQuick
import QtQuick.Templates as T

// A row of equally wide buttons, of which the one at currentIndex is selected.
T.TabBar {
    id: control

    opacity: enabled ? 1 : Look.disabledOpacity

    contentItem: ListView {
        model: control.contentModel
        currentIndex: control.currentIndex
        orientation: ListView.Horizontal
        interactive: false
    }
}
