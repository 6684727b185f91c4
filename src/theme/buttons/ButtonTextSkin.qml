import QtQuick

// The main action of a screen.
FilledButton {
    implicitHeight: Look.buttonHeight
    horizontalPadding: Look.margin
    opacity: 1
}
