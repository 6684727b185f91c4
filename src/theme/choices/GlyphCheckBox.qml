import QtQuick
import QtQuick.Templates as T

// The base of the check boxes. Its children are glyphs, drawn one over the other.
T.CheckBox {
    id: box

    default property alias glyphs: checkDisplay.data

    implicitWidth: implicitContentWidth
    implicitHeight: Look.touchSize
    opacity: enabled ? 1 : Look.disabledOpacity

    contentItem: ChoiceLabel {
        control: box
    }

    Item {
        id: checkDisplay

        objectName: "checkDisplay"
        width: Look.touchSize
        height: box.height
    }
}
