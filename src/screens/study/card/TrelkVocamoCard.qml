import QtQuick

// The card of a word deck.
FlipCard {
    objectName: "TrelkVocamoCard"
}
