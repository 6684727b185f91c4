import QtQuick
import Vocamo.Kit
import Vocamo.Progress
import Vocamo.Theme

View {
    objectName: "PageHome"
    title: levels.heading

    navigationContent: ButtonBack {
        objectName: "btnBack"
        onClicked: levels.back()
    }

    PageHomeController {
        id: levels
    }

    LevelsWithWeek {
        anchors.fill: parent
        controller: levels

        QuorvelProgress {
        }
    }
}
