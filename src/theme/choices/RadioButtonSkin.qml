import QtQuick
import QtQuick.Templates as T
import Vocamo.Icons

T.RadioButton {
    id: radio

    // Tints the indicator, never the label.
    property color chromeColor: "transparent"
    // Like `down`, it can be set to show that look.
    property bool over: enabled && hovered && !down
    readonly property bool up: enabled && !over && !down

    implicitWidth: implicitContentWidth
    implicitHeight: Look.touchSize
    opacity: enabled ? 1 : Look.disabledOpacity

    // Disabled, so that taps and the focus go to the radio button itself.
    indicator: ButtonGlyphAltSkin {
        height: radio.height
        enabled: false
        opacity: 1
        text: radio.checked ? Glyphicon.TOGGLE_RADIO_BUTTON_ON : radio.up ? Glyphicon.TOGGLE_RADIO_BUTTON_OFF : Glyphicon.IMAGE_PANORAMA_FISHEYE
        labelColor: Look.tinted(radio.checked || radio.down ? Look.leaf : Look.muted, radio.chromeColor)
        Accessible.ignored: true
    }
    contentItem: ChoiceLabel {
        control: radio
    }
}
