import QtQuick

Window {
    width: 480
    height: 800
    visible: true
}
