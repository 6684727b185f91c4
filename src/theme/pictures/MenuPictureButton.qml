import QtQuick

// A section of the menu bar. The current section's button is disabled and so looks held down.
FixedPictureButton {
    implicitWidth: 94
    implicitHeight: 94
    disabledPicture: downPicture
}
