pragma ComponentBehavior: Bound
import QtQuick
import Vocamo.Theme
import Vocamo.Training

// The choices of a question. The chosen one shows whether it was right.
Column {
    id: list

    required property VocamoTestPageController quiz
    readonly property bool isWrong: quiz.verdict === VocamoTestPageController.Wrong

    objectName: "listAns"
    spacing: 12
    enabled: quiz.verdict === VocamoTestPageController.Unanswered

    Repeater {
        model: list.quiz.choices

        ListAnswerRenderer {
            required property int index
            required property string modelData

            width: list.width
            text: modelData
            highlighted: index === list.quiz.chosenIndex
            tint: list.isWrong ? Look.paleBloom : Look.mint
            highlightColor: list.isWrong ? Look.berry : Look.leaf
            onClicked: list.quiz.choose(index)
        }
    }
}
