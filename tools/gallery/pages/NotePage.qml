import QtQuick
import Vocamo.Gallery
import Vocamo.Kit
import Vocamo.Study
import Vocamo.Theme

GalleryPage {
    id: page

    Component.onCompleted: note.open = true

    GallerySession {
    }
    PopupLayer {
        width: page.width - 2 * Look.margin
        height: 520

        ButtonTextSkin {
            anchors.centerIn: parent
            text: "Open the note"

            onClicked: note.open = true
        }
        NotePopupBox {
            id: note
        }
    }
}
