import QtQuick
import Vocamo.Study

FavoritesPage {
    objectName: "PageFavorite"

    row: ListListingModeRenderer {
    }
}
