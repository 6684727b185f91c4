import QtQuick
import Vocamo.App

// Imports neither theme nor kit, so that the launch image is on screen as early as can be.
Window {
    id: window

    required property Vocamo_ios2 application

    width: 480
    height: 800
    minimumWidth: 320
    minimumHeight: 320
    visible: true
    title: "Vocamo"

    Loader {
        anchors.fill: parent
        active: !window.application.created

        sourceComponent: Image {
            objectName: "launchImage"
            source: "qrc:/assets/images/launch.png"
            fillMode: Image.PreserveAspectCrop
        }
    }

    Loader {
        anchors.fill: parent
        focus: true
        active: window.application.created
        source: "Shell.qml"
    }
}
