import QtQuick

// The spinner in a larger box.
PopupWindowProgress {
    implicitWidth: 80
    implicitHeight: 80
}
