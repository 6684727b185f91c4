import QtQuick
import Vocamo.Gallery
import Vocamo.Kit
import Vocamo.Theme

GalleryPage {
    id: page

    property string lastEvent: "none"

    Specimen {
        title: `MenuBar (last event: ${page.lastEvent})`

        // The bar needs the whole width of a phone, which is more than a specimen has.
        Item {
            width: parent.width
            height: bar.height

            MenuBar {
                id: bar

                x: -Look.margin
                width: page.width
                onMenuChosen: type => page.lastEvent = type
                onSelectAll: page.lastEvent = "selectAll"
                onComplete: page.lastEvent = "complete"
            }
        }
        ButtonOutlineSkin {
            text: "FavEditor"
            onClicked: bar.state = text
        }
        ButtonOutlineSkin {
            text: "HistoryEditor"
            onClicked: bar.state = text
        }
        ButtonOutlineSkin {
            text: "No section"
            onClicked: bar.quorvel()
        }
    }
    Specimen {
        title: "PopupBox"
        ground: Look.ink

        PopupBox {
            scale: Math.min(1, parent.width / width)
            transformOrigin: Item.Left
            message: "ต้องการลบรายการที่เลือกใช่หรือไม่"
        }
    }
    Specimen {
        title: "PopupLoading"

        PopupLoading {
        }
    }
}
