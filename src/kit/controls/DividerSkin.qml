import QtQuick
import Vocamo.Kit

Item {
    required property Divider host

    implicitWidth: host.parent ? host.parent.width : 0
    implicitHeight: 30

    Rule {
        anchors.centerIn: parent
        width: parent.width
    }
}
