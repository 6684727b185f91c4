import QtQuick

// The tab bar.
ButtonBarBase {
    // One { label, icon } for each tab, the icon being the address of a picture. A tab may also
    // have a `name`, which becomes its button's objectName.
    property alias model: buttons.model

    implicitWidth: 480
    implicitHeight: Look.barHeight
    contentHeight: availableHeight

    background: Rectangle {
        color: Look.white

        Rectangle {
            width: parent.width
            height: Look.borderWidth
            color: Look.line
        }
    }

    Repeater {
        id: buttons

        ButtonBarButtonSkin {
            required property var modelData

            objectName: modelData.name ?? ""
            text: modelData.label
            icon.source: modelData.icon ?? ""
        }
    }
}
