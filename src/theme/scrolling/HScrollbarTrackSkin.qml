import QtQuick

// The track is not drawn.
Item {
    objectName: "track"
}
