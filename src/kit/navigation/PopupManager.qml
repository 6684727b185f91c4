pragma Singleton
import QtQuick

// Lets a Popup anywhere in the window find the window's PopupLayer.
QtObject {
    property Item layer
}
