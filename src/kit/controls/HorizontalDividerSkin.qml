import QtQuick
import Vocamo.Kit

Item {
    required property HorizontalDivider host
    property alias color: rule.color

    implicitWidth: rule.width
    implicitHeight: Math.max(30, host.parent ? host.parent.height : 0)

    Rule {
        id: rule

        anchors.centerIn: parent
        height: parent.height
    }
}
