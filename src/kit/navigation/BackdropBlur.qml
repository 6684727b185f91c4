import QtQuick

// Blurs an item by about 4 units: its picture is halved twice and doubled twice. Unlike a blur
// effect, that needs no shaders, whose first use would hold up the screen.
ShaderEffectSource {
    id: blur

    required property Item source

    sourceItem: quarter
    textureSize: half.textureSize

    ShaderEffectSource {
        id: half

        anchors.fill: parent
        visible: false
        sourceItem: blur.source
        textureSize.width: width / 2
        textureSize.height: height / 2
    }
    ShaderEffectSource {
        id: quarter

        anchors.fill: parent
        visible: false
        sourceItem: half
        textureSize.width: width / 4
        textureSize.height: height / 4
    }
}
