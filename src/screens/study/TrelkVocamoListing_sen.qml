import QtQuick

GroupListing {
    objectName: "TrelkVocamoListing_sen"

    row: ListListingModeRenderer_sen {
    }
    card: TrelkVocamoCard_sen {
    }
}
