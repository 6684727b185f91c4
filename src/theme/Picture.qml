import QtQuick

// Shows a picture whole. Packaged pictures have two pixels for each canvas unit.
Item {
    property alias source: image.source
    property alias fillMode: image.fillMode
    property alias asynchronous: image.asynchronous
    readonly property alias status: image.status

    implicitWidth: image.implicitWidth / 2
    implicitHeight: image.implicitHeight / 2

    Image {
        id: image

        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        mipmap: true
    }
}
