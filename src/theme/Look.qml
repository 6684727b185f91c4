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
    readonly property color line: "#E4E0D5"
    readonly property color sun: "#F2B93B"
    readonly property color water: "#2B83C6"
    readonly property color bloom: "#E0567F"
    readonly property color soil: "#8A5A3B"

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
    // The widest that a column of controls grows on a tablet or in landscape.
    readonly property int columnWidth: 560

    readonly property real disabledOpacity: 0.3
    readonly property int quickMotion: 150
}
