import QtQuick

// The row of a sentence deck.
EntryRow {
    objectName: "ListListingModeRenderer_sen"
}
