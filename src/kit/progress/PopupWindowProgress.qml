pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Vocamo.Theme

// A small spinner to show in a pop-up while a screen is locked.
Item {
    id: root

    readonly property alias indicator: indicator
    readonly property int spokes: 8

    implicitWidth: 60
    implicitHeight: 60

    T.BusyIndicator {
        id: indicator

        objectName: "indicator"
        anchors.fill: parent
        padding: 10
        Accessible.name: qsTr("Loading")

        background: Card {
            radius: width / 2
        }
        contentItem: Item {
            RotationAnimator on rotation  {
                running: indicator.running && indicator.visible
                loops: Animation.Infinite
                from: 0
                to: 360
                duration: 1000
            }

            Repeater {
                model: root.spokes

                Item {
                    required property int index

                    anchors.fill: parent
                    rotation: 360 * index / root.spokes
                    opacity: (index + 1) / root.spokes

                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 6
                        height: 11
                        radius: width / 2
                        color: Look.leaf
                    }
                }
            }
        }
    }
}
