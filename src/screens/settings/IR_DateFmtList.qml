import QtQuick
import Vocamo.Theme

// One choice of SelectDateFmt: only a label.
LabelButton {
    required property int dat_Fmt

    implicitHeight: Look.buttonHeight
    text: qsTr("%1 %").arg(dat_Fmt)
    labelColor: Look.ink
}
