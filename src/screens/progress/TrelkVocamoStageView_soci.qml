import QtQuick
import Vocamo.Progress

GroupPage {
    id: page

    objectName: "TrelkVocamoStageView_soci"

    controller: TrelkVocamoStageView_sociController {
    }

    StageList {
        anchors.fill: parent
        controller: page.controller
    }
}
