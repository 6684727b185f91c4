import QtQuick
import Vocamo.Gallery
import Vocamo.Theme

GalleryPage {
    Specimen {
        title: "Every glyph, in the order of its code point"
        Glyph {
            width: parent.width
            text: Array.from({
                    "length": 741
                }, (_, index) => String.fromCharCode(0xE600 + index)).join("")
            color: Look.deep
            font.letterSpacing: Look.smallGap
            lineHeight: 1.3
            wrapMode: Text.WrapAnywhere
        }
    }
}
