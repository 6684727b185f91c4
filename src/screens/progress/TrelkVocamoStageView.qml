import QtQuick
import Vocamo.Kit
import Vocamo.Progress
import Vocamo.Theme

View {
    objectName: "TrelkVocamoStageView"
    title: stages.LevelName

    navigationContent: ButtonBack {
        objectName: "btnBack"
        onClicked: stages.back()
    }

    TrelkVocamoStageViewController {
        id: stages
    }

    StageList {
        controller: stages
    }
}
