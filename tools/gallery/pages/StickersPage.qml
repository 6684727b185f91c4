pragma ComponentBehavior: Bound
import QtQuick
import Vocamo.Gallery
import Vocamo.Icons
import Vocamo.Theme

GalleryPage {
    id: page

    function stickersOf(theme: string): var {
        const current = UIModelLocator.theme;
        UIModelLocator.theme = theme;
        const stickers = [StickerIcon.OK, StickerIcon.ANNOUNCEMENT, StickerIcon.BAD, StickerIcon.CONGRATULATION, StickerIcon.ERROR, StickerIcon.GOOD, StickerIcon.INFORMATION, StickerIcon.YEAH, StickerIcon.NO_PHOTO];
        UIModelLocator.theme = current;
        return stickers;
    }

    Repeater {
        model: ["tarvik", "pindrel", "sorvath"]

        Specimen {
            id: set

            required property string modelData

            title: modelData

            Repeater {
                Component.onCompleted: model = page.stickersOf(set.modelData)

                Picture {
                    required property url modelData

                    source: modelData
                }
            }
        }
    }
}
