import QtQuick
import Vocamo.Kit
import Vocamo.Theme

// A flower whose six petals swell in turn.
Item {
    id: skin

    required property Loading host

    implicitWidth: 112
    implicitHeight: 112

    Card {
        anchors.centerIn: parent
        width: skin.implicitWidth
        height: skin.implicitHeight
        radius: 1.5 * Look.cornerRadius
    }
    Item {
        anchors.centerIn: parent

        Petal {
            id: e1

            turn: 0
        }
        Petal {
            id: e2

            turn: 1
        }
        Petal {
            id: e3

            turn: 2
        }
        Petal {
            id: e4

            turn: 3
        }
        Petal {
            id: e5

            turn: 4
        }
        Petal {
            id: e6

            turn: 5
        }
        Rectangle {
            anchors.centerIn: parent
            width: 22
            height: width
            radius: width / 2
            color: Look.sun
        }
    }
    ParallelAnimation {
        id: allZ

        running: skin.visible
        loops: Animation.Infinite

        Swell {
            id: z1

            petal: e1
        }
        Swell {
            id: z2

            petal: e2
        }
        Swell {
            id: z3

            petal: e3
        }
        Swell {
            id: z4

            petal: e4
        }
        Swell {
            id: z5

            petal: e5
        }
        Swell {
            id: z6

            petal: e6
        }
    }

    component Petal: Rectangle {
        required property int turn
        readonly property real angle: turn * Math.PI / 3

        x: 25 * Math.sin(angle) - radius
        y: -25 * Math.cos(angle) - radius
        width: 2 * radius
        height: 2 * radius
        radius: 12
        scale: 0.55
        opacity: scale
        color: Look.bloom
    }
    component Swell: SequentialAnimation {
        id: swell

        required property Petal petal

        PauseAnimation {
            duration: 120 * swell.petal.turn
        }
        NumberAnimation {
            target: swell.petal
            property: "scale"
            to: 1
            duration: 300
            easing.type: Easing.OutQuad
        }
        NumberAnimation {
            target: swell.petal
            property: "scale"
            to: 0.55
            duration: 400
            easing.type: Easing.InQuad
        }
    }
}
