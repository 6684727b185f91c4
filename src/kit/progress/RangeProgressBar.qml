import QtQuick
import Vocamo.Kit

// A bar that shows where `value` lies between `minimum` and `maximum`.
RangeControl {
    id: bar

    defaultSkin: Qt.resolvedUrl("DownloadProgressBarSkin.qml")
    Accessible.role: Accessible.ProgressBar
    Accessible.name: percentText

    Connections {
        function onProgress(loaded: real, total: real) {
            bar.maximum = total;
            bar.value = loaded;
        }

        target: bar.eventSource
    }
}
