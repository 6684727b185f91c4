import QtQuick
import Vocamo.Study
import Vocamo.Theme

// One entry on a card that turns over, with the buttons that step to its neighbours.
Item {
    id: card

    // In a wide area the buttons stand beside the card rather than under it.
    readonly property bool wide: width > height
    // 0 while the front faces the learner, and 1 for the back.
    property real turn: 0

    function loadFc(): void {
        controller.loadFc();
    }

    function turnFrom(start: real): void {
        turning.from = start;
        turning.to = controller.showsBack ? 1 : 0;
        turning.restart();
    }

    state: controller.showsBack ? "Back" : "Front"

    CardController {
        id: controller

        onShowsBackChanged: card.turnFrom(card.turn)
        // A new entry comes in edge first at the most, so that its back is not given away.
        onLoaded: card.turnFrom(Math.min(card.turn, 0.49))
    }
    RecordPopupBox {
        id: recordPopup
    }
    NumberAnimation {
        id: turning

        target: card
        property: "turn"
        duration: 2.5 * Look.quickMotion
        easing.type: Easing.InOutQuad
    }

    CardFace {
        id: face

        readonly property real edgeOn: Math.sin(card.turn * Math.PI)

        anchors.fill: parent
        anchors.margins: card.wide ? Look.gap : Look.margin
        anchors.rightMargin: card.wide ? card.width - naviBar.x + Look.gap : Look.margin
        anchors.bottomMargin: card.wide ? Look.gap : card.height - naviBar.y + Look.margin
        controller: controller
        wide: card.wide
        back: card.turn > 0.5
        scale: 1 - 0.15 * edgeOn
        opacity: 1 - 0.3 * edgeOn

        transform: Rotation {
            origin.x: face.width / 2
            origin.y: face.height / 2
            axis: Qt.vector3d(0, 1, 0)
            angle: 180 * (face.back ? card.turn - 1 : card.turn)
        }
    }
    Grid {
        id: naviBar

        objectName: "naviBar"
        x: card.wide ? card.width - width - Look.gap : (card.width - width) / 2
        y: card.wide ? (card.height - height) / 2 : card.height - height - Look.margin
        columns: card.wide ? 1 : 4
        rowSpacing: Look.gap
        columnSpacing: 2 * Look.gap

        Slot {
            ButtonPrev2 {
                objectName: "btnPrev_top"
                visible: controller.hasPrev

                onClicked: controller.loadPrev()
            }
        }
        ButtonRec2 {
            objectName: "btnRecord_top"

            onClicked: recordPopup.start()
        }
        ButtonCompare2 {
            objectName: "btnCompare_top"

            onClicked: controller.compare()
        }
        Slot {
            ButtonNext2 {
                objectName: "btnNext_top"
                visible: controller.hasNext

                onClicked: controller.loadNext()
            }
        }
    }

    // Keeps the place of a hidden button, so that the others stay under the learner's finger.
    component Slot: Item {
        implicitWidth: childrenRect.width
        implicitHeight: childrenRect.height
    }
}
