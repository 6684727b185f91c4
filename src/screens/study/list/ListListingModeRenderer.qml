import QtQuick

// The row of a word deck.
EntryRow {
    objectName: "ListListingModeRenderer"
    sizesPopup: true
}
