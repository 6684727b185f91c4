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

        objectName: "launchImage"
        anchors.fill: parent
        visible: !window.application.created
        source: window.application.created ? "" : "qrc:/assets/images/launch.png"
        fillMode: Image.PreserveAspectCrop
        // Decoded while the graphics start up, and no larger than it is shown.
        asynchronous: true
        sourceSize.width: window.width * Screen.devicePixelRatio
        sourceSize.height: window.height * Screen.devicePixelRatio
        cache: false
    }

    Loader {
        anchors.fill: parent
        focus: true
        active: window.application.created
        source: "Shell.qml"
    }
}
