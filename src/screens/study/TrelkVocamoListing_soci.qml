import QtQuick

GroupListing {
    objectName: "TrelkVocamoListing_soci"

    row: ListListingModeRenderer_soci {
    }
    card: TrelkVocamoCard_soci {
    }
}
