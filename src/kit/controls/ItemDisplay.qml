import QtQuick
import Vocamo.Theme

// Where a skin shows the items that it or its host was given.
Column {
    objectName: "itemDisplay"
    width: parent.width
    spacing: Look.smallGap
}
