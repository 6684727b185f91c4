import QtQuick
import Vocamo.Theme

// A thin line. Give it a width or a height.
Rectangle {
    implicitWidth: 1
    implicitHeight: 1
    visible: width > 0
    color: Look.line
}
