import QtQuick
import Vocamo.Gallery
import Vocamo.Settings
import Vocamo.Theme

GalleryPage {
    GallerySession {
    }
    Specimen {
        title: "SelectDateFmt"

        ButtonTextSkin {
            text: "Choose a level-up percentage"
            onClicked: choice.open = true
        }
        SelectDateFmt {
            id: choice
        }
    }
}
