import QtQuick
import QtQuick.Layouts

// A picture button with a size of its own, below which no layout squeezes it.
PictureButton {
    implicitWidth: 134
    implicitHeight: 48
    Layout.minimumWidth: implicitWidth
    Layout.minimumHeight: implicitHeight
}
