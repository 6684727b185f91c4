import QtQuick
import Vocamo.App

// Imports neither theme nor kit, so that the launch image is on screen as early as can be.
Window {
    id: window

    required property Vocamo_ios2 application
    readonly property bool hasLaunchImage: launchImage.status !== Image.Loading

    width: 480
    height: 800
    minimumWidth: 320
    minimumHeight: 320
    visible: true
    title: "Vocamo"

    Image {
        id: launchImage

        // Drawn for the 480 × 800 canvas, and also at twice that size for larger displays, so that
        // neither is scaled down before the first frame.
        readonly property bool isLarge: Math.max(window.width / 480, window.height / 800) * Screen.devicePixelRatio > 1

        objectName: "launchImage"
        anchors.fill: parent
        visible: !window.application.created
        source: window.application.created ? "" : isLarge ? "qrc:/assets/images/launch@2x.png" : "qrc:/assets/images/launch.png"
        fillMode: Image.PreserveAspectCrop
        // The small drawing is decoded at once, so that the first frame has it; the large one while
        // the graphics start up.
        asynchronous: isLarge
        cache: false
    }

    Loader {
        anchors.fill: parent
        focus: true
        active: window.application.created
        source: "Shell.qml"
    }
}
