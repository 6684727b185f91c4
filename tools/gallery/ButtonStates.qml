pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Vocamo.Theme

// Shows its one child, a button, three times: at rest, held down and disabled.
// Under the pointer most buttons look as they do at rest; a page shows the others itself.
Flow {
    id: row

    default property Component button

    width: parent.width
    spacing: Look.smallGap

    Repeater {
        model: ["up", "down", "disabled"]

        Loader {
            required property string modelData

            enabled: modelData !== "disabled"
            sourceComponent: row.button

            onLoaded: {
                if (modelData === "down")
                    (item as T.AbstractButton).down = true;
            }
        }
    }
}
