import QtQuick

// The row of a socithai deck.
EntryRow {
    objectName: "ListListingModeRenderer_soci"
    speaks: false
}
