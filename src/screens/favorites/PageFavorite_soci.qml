import QtQuick
import Vocamo.Study

FavoritesPage {
    objectName: "PageFavorite_soci"

    row: ListListingModeRenderer_soci {
    }
}
