import QtQuick
import Vocamo.Kit

RangeProgressBarSkin {
    implicitWidth: host.parent ? host.parent.width : 0
    implicitHeight: 15
}
