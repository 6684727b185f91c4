import QtQuick
import Vocamo.Kit
import Vocamo.Theme

Rectangle {
    id: skin

    required property ProgressBar host

    implicitWidth: 120
    implicitHeight: Look.smallGap
    radius: height / 2
    color: Look.mint

    Rectangle {
        objectName: "progressDisplay"
        width: skin.width * skin.host.value / 100
        height: skin.height
        radius: skin.radius
        color: Look.leaf
    }
}
