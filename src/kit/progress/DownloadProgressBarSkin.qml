import QtQuick
import Vocamo.Kit

RangeProgressBarSkin {
    implicitWidth: 311
    implicitHeight: 25
}
