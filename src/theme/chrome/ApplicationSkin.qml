import QtQuick

// The frame of an application without a navigator: its children lie over the garden picture.
Item {
    default property alias content: contentGroup.data

    opacity: enabled ? 1 : Look.disabledOpacity

    Image {
        objectName: "background"
        anchors.fill: parent
        source: "qrc:/themes/tarvik/assets/images/MobileAppBG.png"
        fillMode: Image.PreserveAspectCrop
        verticalAlignment: Image.AlignBottom
    }
    Item {
        id: contentGroup

        anchors.fill: parent
    }
}
