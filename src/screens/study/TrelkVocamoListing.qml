import QtQuick
import Vocamo.Theme

Listing {
    id: listing

    objectName: "TrelkVocamoListing"

    navigationContent: ButtonBack {
        objectName: "btnBack"

        onClicked: listing.controller.back()
    }
    actionContent: ModeSwitch {
        controller: listing.controller
    }
    row: ListListingModeRenderer {
    }
    card: TrelkVocamoCard {
    }
}
