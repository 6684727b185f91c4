import QtQuick
import Vocamo.Progress

GroupPage {
    objectName: "TrelkVocamoStageView_soci"
    title: groups.LevelName

    controller: TrelkVocamoStageView_sociController {
        id: groups
    }

    StageList {
        controller: groups
    }
}
