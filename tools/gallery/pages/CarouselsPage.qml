import QtQuick
import Vocamo.Gallery
import Vocamo.Kit
import Vocamo.Theme

GalleryPage {
    id: page

    readonly property var words: ["seed", "root", "sprout", "leaf", "stem", "bud", "bloom", "fruit", "สวน", "ดอกไม้"]

    Specimen {
        title: "HorizontalSpinnerList: wrapping past a disabled item, not wrapping, disabled"
        ground: Look.mint

        HorizontalSpinnerList {
            objectName: "weekdays"
            width: parent.width
            dataProvider: ["Monday", "Tuesday", {
                    "label": "Wednesday",
                    "_enabled_": false
                }, "Thursday", "วันศุกร์"]
        }
        HorizontalSpinnerList {
            dataProvider: page.words
            selectedIndex: 9
            wrapElements: false
        }
        HorizontalSpinnerList {
            enabled: false
            dataProvider: page.words
        }
    }
    Specimen {
        title: "HorizontalCarousel"

        HorizontalCarousel {
            objectName: "cards"
            width: parent.width
            height: 96
            dataProvider: page.words
            selectedIndex: 0
        }
    }
    Specimen {
        title: "VerticalCarousel and VerticalCarouselTileCenter"

        VerticalCarousel {
            objectName: "rows"
            width: 240
            height: 450
            dataProvider: page.words
            selectedIndex: 0
        }
        VerticalCarouselTileCenter {
            width: 150
            height: 450
            dataProvider: page.words
            selectedIndex: 0
        }
    }
}
