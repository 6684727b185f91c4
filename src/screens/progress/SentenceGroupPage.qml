import QtQuick
import Vocamo.Progress

GroupPage {
    id: page

    objectName: "SentenceGroupPage"

    controller: SentenceGroupPageController {
    }

    LevelsWithWeek {
        anchors.fill: parent
        controller: page.controller

        QuorvelProgress_sen {
        }
    }
}
