import QtQuick
import Vocamo.Progress

GroupPage {
    id: page

    objectName: "SociGroupPage"

    controller: SociGroupPageController {
    }

    LevelsWithWeek {
        anchors.fill: parent
        controller: page.controller

        QuorvelProgress_sen {
        }
    }
}
