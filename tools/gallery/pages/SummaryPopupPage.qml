import QtQuick
import Vocamo.Theme
import Vocamo.Training

GalleryPage {
    Specimen {
        title: "PopupSummary"
        ground: Look.ink

        PopupSummary {
            message: "วันนี้คุณเรียนไป 12 คำ\n12 words today"
        }
    }
}
