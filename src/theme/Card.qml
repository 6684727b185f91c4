import QtQuick

// A white surface that stands out from the paper.
Rectangle {
    color: Look.white
    radius: Look.cornerRadius
    border.color: Look.line
    border.width: Look.borderWidth
}
