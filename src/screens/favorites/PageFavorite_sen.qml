import QtQuick
import Vocamo.Study

FavoritesPage {
    objectName: "PageFavorite_sen"

    row: ListListingModeRenderer_sen {
    }
}
