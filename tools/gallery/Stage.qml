import QtQuick
import Vocamo.Theme

// Stands for a screen, for components that fill one.
Rectangle {
    width: parent.width
    height: 400
    clip: true
    color: Look.paper
    border.color: Look.line
}
