import QtQuick
import Vocamo.Kit
import Vocamo.Library

// Covers the window with a busy mark while the current deck is extracted and restored.
// It starts by itself and cannot be cancelled; its opener removes it.
Item {
    id: loader

    // The package's file name.
    property string message

    signal extracted
    signal complete
    signal failed

    objectName: "PopupLoader"

    PopupLoaderController {
        message: loader.message

        onExtracted: loader.extracted()
        onComplete: loader.complete()
        onFailed: loader.failed()
    }

    Loading {
        anchors.centerIn: parent
    }
}
