import QtQuick
import Vocamo.Theme
import Vocamo.Training

// What a question shows of its word, under the question mark that turns into the answer mark.
Card {
    id: card

    required property VocamoTestPageController quiz
    readonly property bool hasPicture: picture.status === Image.Ready

    state: quiz.verdict === VocamoTestPageController.Unanswered ? "default" : "vis"

    states: [
        State {
            name: "default"
        },
        State {
            name: "vis"
        }
    ]
    transitions: Transition {
        to: "vis"

        NumberAnimation {
            target: answerMark
            property: "scale"
            from: 0.5
            to: 1
            duration: 2 * Look.quickMotion
            easing.type: Easing.OutBack
        }
    }

    FittedLabel {
        anchors.fill: parent
        anchors.margins: Look.gap
        anchors.topMargin: questionMark.y + questionMark.height
        objectName: "lblWord"
        visible: text !== ""
        text: card.quiz.promptText
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
    }
    Picture {
        id: picture

        anchors.centerIn: parent
        width: Math.min(card.quiz.pictureLimit.width, card.width - 2 * Look.smallGap)
        height: Math.min(card.quiz.pictureLimit.height, card.height - 2 * Look.smallGap)
        objectName: "imgWord"
        visible: card.hasPicture
        source: card.quiz.promptPicture
    }
    SpeakerButton {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: (questionMark.y + questionMark.height - Look.gap) / 2
        implicitHeight: 96
        visible: card.quiz.promptIsVoice
        onClicked: card.quiz.playWord()
    }
    // Both marks stand aside for a picture.
    Picture {
        id: questionMark

        x: card.hasPicture ? y : (card.width - width) / 2
        y: Look.gap
        objectName: "imgQ"
        visible: card.state === "default"
        source: "qrc:/assets/images/question.png"
    }
    Picture {
        id: answerMark

        x: card.hasPicture ? y : (card.width - width) / 2
        y: Look.gap
        objectName: "imgPinscore"
        visible: card.state === "vis"
        source: card.quiz.answerMark
        Accessible.role: Accessible.AlertMessage
        Accessible.name: card.quiz.verdict === VocamoTestPageController.Right ? qsTr("Right") : qsTr("Wrong")
    }
}
