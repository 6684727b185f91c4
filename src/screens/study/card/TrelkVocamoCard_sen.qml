import QtQuick

// The card of a sentence deck.
FlipCard {
    objectName: "TrelkVocamoCard_sen"
}
