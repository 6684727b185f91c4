import QtQuick
import Vocamo.Theme

// A tall drawing with its own text, as wide as the page.
Picture {
    // What a screen reader says in place of the drawing.
    required property string summary

    width: parent.width
    height: width * implicitHeight / implicitWidth
    Accessible.role: Accessible.Graphic
    Accessible.name: summary
}
