import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// What the two scroll bars share. A bar is inactive while there is nothing to scroll.
T.ScrollBar {
    property real disabledOpacity
    readonly property bool inactive: enabled && size >= 1

    Layout.minimumWidth: implicitWidth
    Layout.minimumHeight: implicitHeight
    minimumSize: 0.08
    opacity: !enabled ? disabledOpacity : inactive ? 0.5 : 1
}
