import QtQuick
import Vocamo.Gallery
import Vocamo.Theme

GalleryPage {
    Specimen {
        title: "Colours"
        Repeater {
            model: [Look.deep, Look.leaf, Look.sprout, Look.mint, Look.sun, Look.paleSun, Look.water, Look.paleWater, Look.berry, Look.bloom, Look.paleBloom, Look.soil, Look.paleSoil, Look.ink, Look.muted, Look.line, Look.paper, Look.white]
            Card {
                required property color modelData

                width: 56
                height: 56
                color: modelData
            }
        }
    }
    Specimen {
        title: "Sizes"
        Repeater {
            model: [Look.displayText, Look.headlineText, Look.titleText, Look.bodyText, Look.smallText]
            PlainLabel {
                required property int modelData

                text: "Grow ที่นี่มีน้ำ"
                font.pixelSize: modelData
            }
        }
    }
    Specimen {
        title: "Weights"
        Repeater {
            model: 6
            PlainLabel {
                required property int index

                width: 208
                text: "Brave /breɪv/ ผู้กล้า"
                font.weight: [Font.Normal, Font.Medium, Font.Bold][Math.floor(index / 2)]
                font.italic: index % 2
            }
        }
    }
    Specimen {
        title: "Shared pictures"
        Repeater {
            model: ["MiniArrRight", "arrow_next", "arrow_down", "fav2", "no_favorites2", "Sound_Active_2", "no_pic", "dicBarTop"]
            Picture {
                required property string modelData

                width: Math.min(implicitWidth, 432)
                height: Math.max(implicitHeight, 70)
                source: `qrc:/assets/images/${modelData}.png`
            }
        }
    }
}
