pragma Singleton
import QtQuick
import Vocamo.Icons

// The palette, type and spacing of the whole app. The theme is a garden.
QtObject {
    readonly property color leaf: "#1F7A4D"
    readonly property color deep: "#14523A"
    readonly property color mint: "#E3F1E7"
    readonly property color paper: "#FAF7F0"
    readonly property color white: "#FFFFFF"
    readonly property color ink: "#1D2B24"
    readonly property color muted: "#5F6F66"
    // The text of what the learner is done with.
    readonly property color faded: "#696969"
    readonly property color line: "#E4E0D5"
    readonly property color sun: "#F2B93B"
    readonly property color water: "#2B83C6"
    readonly property color bloom: "#E0567F"
    readonly property color soil: "#8A5A3B"
    readonly property color stone: "#B3B3B3"
    // Young leaves, and a bloom that is dark enough for warnings in text or under white text.
    readonly property color sprout: "#57B36F"
    readonly property color berry: "#B83A60"
    // Pale grounds, which are to their colours what mint is to leaf.
    readonly property color paleSun: "#FDF0D0"
    readonly property color paleWater: "#DFEEFA"
    readonly property color paleBloom: "#FBE5EC"
    readonly property color paleSoil: "#F3E9DD"
    readonly property color sky: "#ABCDEF"
    // The words of the history, which the server has or which still wait for it.
    readonly property color syncedWord: "#091919"
    readonly property color waitingWord: "#851017"

    readonly property string textFont: Fonts.textFamily
    readonly property string glyphFont: Fonts.glyphFamily
    readonly property int smallText: 16
    readonly property int bodyText: 20
    readonly property int titleText: 24
    readonly property int headlineText: 32
    readonly property int displayText: 42
    readonly property int glyphSize: 28

    readonly property int margin: 24
    readonly property int gap: 16
    readonly property int smallGap: 8
    readonly property int cornerRadius: 16
    readonly property int touchSize: 48
    readonly property int buttonHeight: 60
    readonly property int barHeight: 72
    readonly property real borderWidth: 1.5
    readonly property int outlineWidth: 2
    // The widest that a column of controls grows on a tablet or in landscape.
    readonly property int columnWidth: 560

    readonly property real disabledOpacity: 0.3
    readonly property int quickMotion: 150

    // `base`, moved halfway towards a control's chrome colour. A transparent one changes nothing.
    function tinted(base: color, chrome: color): color {
        return Qt.tint(base, Qt.alpha(chrome, chrome.a / 2));
    }
}
