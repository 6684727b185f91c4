import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vocamo.Theme

// One setting: its name, what it governs, its value and the slider that changes it.
ColumnLayout {
    id: setting

    property alias title: titleLabel.text
    property alias explanation: explanationLabel.text
    property string unit
    property alias sliderName: slider.objectName
    property alias from: slider.from
    property alias to: slider.to
    property alias stepSize: slider.stepSize
    property int value

    signal moved(int value)

    spacing: 0

    RowLayout {
        PlainLabel {
            id: titleLabel

            Layout.fillWidth: true
            font.weight: Font.Medium
            elide: Text.ElideRight
        }
        PlainLabel {
            text: setting.value + setting.unit
            color: Look.leaf
            font.pixelSize: Look.titleText
            font.weight: Font.Bold
        }
    }
    PlainLabel {
        id: explanationLabel

        Layout.fillWidth: true
        color: Look.muted
        font.pixelSize: Look.smallText
        elide: Text.ElideRight
    }
    SliderSkin {
        id: slider

        Layout.fillWidth: true
        stepSize: 1
        snapMode: T.Slider.SnapAlways
        value: setting.value
        Accessible.name: setting.title
        // Snapping can leave a value a hair below its step.
        onMoved: setting.moved(Math.round(value))
    }
}
